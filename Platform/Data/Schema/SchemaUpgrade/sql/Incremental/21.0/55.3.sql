{# The quantity heuristic heeds the item's type again. #}
{% from 'Routines/QuantityHeuristic.sql' import quantity_heuristic %}

{{ quantity_heuristic(3) }}
go
