{# Statements 894 to 897: serial and lot numbers, shipping methods and addresses, and terms. #}
{% from 'Macros/Advanced/columns.sql' import address, decode, id, reference, select %}
{% from 'Macros/Advanced/items.sql' import ITEM_TYPES %}
{% from 'Macros/Advanced/lists.sql' import list_view %}
{% from 'Macros/report_views.sql' import live %}

CREATE OR REPLACE VIEW ZVAdvancedReportGroup.v_SerialNumber AS
{% call select() %}
    STRING('SN-', n.id) AS ID
    n.sn AS Name
    n.sn_qnty AS RemainingQuantity
    {{ reference('Item', 'item', 'n.item_id') }}
    {{ decode('i.item_type', ITEM_TYPES) }} AS ItemType
    {{ id('n.site_id') }} AS InventorySiteListID
    site.name AS InventorySiteFullName
    {{ reference('InventorySiteLocation', 'site', 'n.rsb_id') }}
{% endcall %}
  FROM ZVAdminGroup.abmc_sn AS n
  LEFT OUTER JOIN ZVAdminGroup.abmc_site AS site ON site.site_id = n.site_id
  LEFT OUTER JOIN ZVAdminGroup.abmc_item_user AS i ON i.item_id = n.item_id;
go

{% call list_view('ShipMethod', 'abmc_shipping', 'shipping_id') %}
    Name
    IsActive
{% endcall %}

CREATE OR REPLACE VIEW ZVAdvancedReportGroup.v_ShipTo AS
{% call select() %}
    s.ship_to_abm_id AS ID
    e.customer_id AS CustomerListID
    s.name AS Name
    {{ address('', 's.') }}
    {# The join finds only a customer's default address. #}
    1 AS DefaultShipTo
{% endcall %}
  FROM ZVAdminGroup.abmc_ship_to AS s
  JOIN ZVAdminGroup.abmc_customer_user AS e ON e.ship_to_abm_id = s.ship_to_abm_id
 WHERE s.expired_date IS NULL AND {{ live('e') }};
go

{% call list_view('Terms', 'abmc_terms', 'terms_id') %}
    Name
    IsActive
    {{ decode('e.terms_type', {0: 'Standard Terms'}, 'Date Driven Terms') }} AS Type
    e.discount_pct AS DiscountPct
    CASE WHEN e.terms_type = 0 THEN e.standard_due_days END AS StdDueDays
    CASE WHEN e.terms_type = 0 THEN e.standard_discount_days END AS StdDiscountDays
    CASE WHEN e.terms_type = 0 THEN NULL ELSE e.day_of_month_due END AS DayOfMonthDue
    CASE WHEN e.terms_type = 0 THEN NULL ELSE e.date_mininmum_days END AS DueNextMonthDays
    CASE WHEN e.terms_type = 0 THEN NULL ELSE e.discount_day_of_month END AS DiscountDayOfMonth
{% endcall %}
