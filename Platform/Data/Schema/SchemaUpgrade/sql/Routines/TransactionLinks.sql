{# The report routines over transaction links, as steps 50.5 and 50.7 create them; each macro is a CREATE statement.
   Version 1 of the procedures lists the types that reports may not ask for; version 2 reads v_lookup_txn_type. #}

{% set transaction_types = {
    1: 'CC_CHARGE',
    2: 'DEPOSIT',
    3: 'CHECK',
    4: 'INVOICE',
    5: 'SALES_RECEIPT',
    6: 'CREDIT_MEMO',
    7: 'PAYMENT',
    8: 'JOURNAL',
    9: 'BILL',
    10: 'UNKNOWN',
    11: 'CC_CREDIT',
    12: 'VENDOR_CREDIT',
    13: 'AR_REFUND_CC',
    14: 'BILL_PAYMENT_CHECK',
    15: 'BILL_PAYMENT_CC',
    16: 'SALES_TAX_PAYMENT_CHECK',
    17: 'PURCHASE_ORDER',
    18: 'INVENTORY_ADJ',
    19: 'ITEM_RECEIPT',
    20: 'PAYCHECK',
    21: 'PAYROLL_LIAB_CHECK',
    22: 'YTD_ADJ',
    23: 'LIAB_ADJ',
    24: 'ESTIMATE',
    25: 'CHARGE',
    26: 'TRANSFER',
    27: 'SALES_ORDER',
    28: 'CARRYOVER',
    29: 'BUILD_ASSEMBLY',
    30: 'EFP_LIAB_CHECK',
    31: 'PRIOR_PMT',
    32: 'REFUND_CHECK',
    33: 'EFT',
    34: 'EFT_REFUND',
    35: 'EFT_BILL_PAYMENT',
} %}
{% set unsupported_types = [10, 20, 21, 22, 23, 28, 30, 31, 33] %}

{% macro refuse(number, text) %}
MESSAGE 'Error: {{ text }}';
RAISERROR {{ number }} '{{ text }}';
{%- endmacro %}

{% macro refuse_type() %}
{{ refuse(99003, 'The transaction type is not supported.') }}
{%- endmacro %}

{% macro link_result() %}
RESULT (link_id                INT,
        transaction_1_id       INT,
        transaction_2_id       INT,
        target_1_id            INT,
        target_2_id            INT,
        target_1_exchange_rate FLOAT,
        target_2_exchange_rate FLOAT,
        link_type              INT,
        transaction_1_view     INT,
        transaction_2_view     INT,
        amount_amt             NUMERIC(20,5))
{%- endmacro %}

{% macro links_where() %}
SELECT l.link_id,
       l.transaction_id,
       l.transaction_2_id,
       l.target_1_id,
       l.target_2_id,
       l.target_1_exchange_rate,
       l.target_2_exchange_rate,
       l.link_type,
       l.transaction_1_view,
       l.transaction_2_view,
       COALESCE(l.amount_amt, l.amount_qnty, 0.00)
  FROM ZVAdminGroup.abmc_transaction_link l
 WHERE l.is_information_only_bool = 0
{% for condition in varargs %}
   AND {{ condition }}
{% endfor %}
   FOR READ ONLY;
{%- endmacro %}

{% set lookup = '(SELECT id FROM ZVReportAdminGroup.v_lookup_txn_type)' %}

{% macro link_by_txn(owner, version) %}
CREATE OR REPLACE PROCEDURE {{ owner }}.v_link_by_txn(IN t1View INT, IN t2View INT)
{{ link_result() }}
BEGIN
{% if version == 1 %}
    IF t1View IN (0, {{ unsupported_types | join(', ') }}) OR t1View > 35
       OR t2View IN (0, {{ unsupported_types | join(', ') }}) OR t2View > 35 THEN
{% else %}
    IF (t1View <> -1 AND t1View NOT IN {{ lookup }})
       OR (t2View <> -1 AND t2View NOT IN {{ lookup }}) THEN
{% endif %}
        {{ refuse_type() | indent(8) }}
    ELSEIF t1View < 0 AND t2View < 0 THEN
        {{ refuse(99004, 'At least one transaction type is required.') | indent(8) }}
    ELSEIF t1View < 0 THEN
        {{ links_where('l.transaction_2_view = t2View') | indent(8) }}
    ELSEIF t2View < 0 THEN
        {{ links_where('l.transaction_1_view = t1View') | indent(8) }}
    ELSE
        {{ links_where('l.transaction_1_view = t1View', 'l.transaction_2_view = t2View') | indent(8) }}
    END IF;
END;
{%- endmacro %}

{% macro link_by_type(owner, version) %}
{% set is_offered = 'NOT IN (20, 21, 22, 23, 28, 30, 31, 33)' if version == 1 else 'IN ' ~ lookup %}
CREATE OR REPLACE PROCEDURE {{ owner }}.v_link_by_type(
    IN type1 INT,
    IN type2 INT DEFAULT NULL,
    IN type3 INT DEFAULT NULL,
    IN type4 INT DEFAULT NULL,
    IN type5 INT DEFAULT NULL,
    IN type6 INT DEFAULT NULL)
{{ link_result() }}
BEGIN
    {{ links_where('l.link_type IN (type1, type2, type3, type4, type5, type6)',
                   'l.transaction_1_view ' ~ is_offered,
                   'l.transaction_2_view ' ~ is_offered) | indent(4) }}
END;
{%- endmacro %}

{% macro txn_type_to_int(owner) %}
CREATE OR REPLACE FUNCTION {{ owner }}.txn_type_to_int(IN txnType VARCHAR(32))
RETURNS INT
BEGIN
    DECLARE typeName VARCHAR(32);
    DECLARE typeNumber INT;

    SET typeName = UPPER(txnType);
    SET typeNumber = CASE typeName
        WHEN 'ALL' THEN -1
{% for number, name in transaction_types.items() if number not in unsupported_types %}
        WHEN '{{ name }}' THEN {{ number }}
{% endfor %}
        WHEN 'PO' THEN 17
        WHEN 'SO' THEN 27
        ELSE 0
    END;
    IF typeNumber = 0 THEN
        {{ refuse_type() | indent(8) }}
    ELSE
        RETURN typeNumber;
    END IF;
END;
{%- endmacro %}

{% macro int_to_txn_type(owner) %}
CREATE OR REPLACE FUNCTION {{ owner }}.int_to_txn_type(IN intType INT)
RETURNS VARCHAR(32)
BEGIN
    DECLARE typeName VARCHAR(32);

    SET typeName = CASE intType
{% for number, name in transaction_types.items() if number not in unsupported_types %}
        WHEN {{ number }} THEN '{{ name }}'
{% endfor %}
        ELSE 'UNKNOWN'
    END;
    IF typeName = 'UNKNOWN' THEN
        {{ refuse_type() | indent(8) }}
    ELSE
        RETURN typeName;
    END IF;
END;
{%- endmacro %}
