{# Empties the search data; the next refresh of the search index loads it again. #}
TRUNCATE TABLE mv_search_data;
go
