{# Statements 908 and 909: units of measure. A row of sublevel 0 is a set, and the rows below it are its units. #}
{% from 'Macros/Advanced/columns.sql' import decode, select %}
{% from 'Macros/Advanced/lists.sql' import LIST_COLUMNS %}

CREATE OR REPLACE VIEW ZVAdvancedReportGroup.v_UnitOFMeasureSet AS
{% call select(LIST_COLUMNS) %}
    e.unit_id AS ListID
    TimeCreated
    TimeModified
    Name
    IsActive
    {{ decode('e.type_of_set', {
        0: 'Other', 1: 'Count', 2: 'Length', 3: 'Weight', 4: 'Time', 5: 'Volume', 6: 'Area'},
        '') }} AS UnitOfMeasureType
{% endcall %}
  FROM ZVAdminGroup.abmc_unit AS e
 WHERE e.sublevel = 0;
go

{% set areas = {1: 'Purchase', 2: 'Sales', 3: 'Shipping'} %}
CREATE OR REPLACE VIEW ZVAdvancedReportGroup.v_UnitOFMeasureUnit AS
{% call select() %}
    e.unit_id AS ListID
    e.parent_id AS UnitOfMeasureSetListID
    unit_set.name AS UnitOfMeasureSetFullName
    e.name AS Name
    e.abbr AS Abbreviation
    e.ratio AS ConversionRatio
    CASE WHEN e.unit_id = unit_set.base_unit_id THEN 1 ELSE 0 END AS IsBaseUnit
{% for area, name in areas.items() %}
    CASE WHEN e.unit_id = COALESCE(d{{ area }}.default_unit_id, 0) THEN 1 ELSE 0 END AS Is{{ name }}DefaultUnit
{% endfor %}
{% endcall %}
  FROM ZVAdminGroup.abmc_unit AS e
  JOIN ZVAdminGroup.abmc_unit AS unit_set ON unit_set.unit_id = e.parent_id
{% for area in areas %}
  LEFT OUTER JOIN ZVAdminGroup.abmc_unit_default AS d{{ area }}
    ON d{{ area }}.unit_set_id = unit_set.unit_id AND d{{ area }}.unit_area = {{ area }}
{% endfor %}
 WHERE e.sublevel <> 0;
go
