{# Statements 50 to 70: trace numbers, the identifiers of list entries and transactions, and transaction-type names. #}
{% from 'Macros/grants.sql' import grant_execute %}
{% from 'Routines/DropConnections.sql' import drop_external_connections %}
{% from 'Routines/GenerateListId.sql' import generate_list_id %}
/* The semi-unique id of a processed transaction in Canadian payment processing. */
CREATE OR REPLACE PROCEDURE ZVAdminGroup.GetNextSystemTraceNumber(OUT traceNum INTEGER)
BEGIN
    DECLARE sysTraceNum INTEGER;

    -- The lock lasts until the caller's transaction ends, so no two callers get the same number.
    SELECT CAST(sysinfo_value AS INTEGER)
      INTO sysTraceNum
      FROM ZVAdminGroup.cf_sysinfo WITH (XLOCK)
     WHERE sysinfo_name = 'system_trace_number';
    SET traceNum = IF sysTraceNum >= 999999 THEN 1 ELSE sysTraceNum + 1 ENDIF;
    UPDATE ZVAdminGroup.cf_sysinfo
       SET sysinfo_value = CAST(traceNum AS VARCHAR(10))
     WHERE sysinfo_name = 'system_trace_number';
    MESSAGE 'Got sysTraceNum=', sysTraceNum, ', updated CF_SYSINFO with ', traceNum TO CLIENT DEBUG ONLY;
END
go

CREATE OR REPLACE FUNCTION ZVAdminGroup.GetListId(IN recordId INTEGER, IN createdTimeStamp INTEGER, IN listType INTEGER)
RETURNS VARCHAR(65)
DETERMINISTIC
BEGIN
    RETURN ZVAdminGroup.GenerateListId(recordId, createdTimeStamp, listType);
END
go
{{ grant_execute('GetListId', 'ZVUserGroup') }}

CREATE OR REPLACE FUNCTION ZVAdminGroup.GetTxnId(IN recordId INTEGER, IN createdTimeStamp INTEGER)
RETURNS VARCHAR(65)
DETERMINISTIC
BEGIN
    -- LTRIM takes off blanks only, so the zeros pass through it as blanks.
    RETURN UPPER(REPLACE(LTRIM(REPLACE(INTTOHEX(recordId), '0', ' ')), ' ', '0')) || '-' || createdTimeStamp;
END
go
{{ grant_execute('GetTxnId', 'ZVUserGroup') }}

ALTER FUNCTION ZVAdminGroup.GenerateListId
{{ generate_list_id((146, 25)) }}
go
{{ grant_execute('GenerateListId', 'ZVUserGroup') }}

CREATE OR REPLACE PROCEDURE ZVAdminGroup.DropConnectionsFromExternalApps()
{{ drop_external_connections('ZVReportGroup') }}
go

{% set txn_types = {
    1: 'CC_CHARGE', 2: 'DEPOSIT', 3: 'CHECK', 4: 'INVOICE', 5: 'SALES_RECEIPT', 6: 'CREDIT_MEMO', 7: 'PAYMENT',
    8: 'JOURNAL', 9: 'BILL', 11: 'CC_CREDIT', 12: 'VENDOR_CREDIT', 13: 'AR_REFUND_CC', 14: 'BILL_PAYMENT_CHECK',
    15: 'BILL_PAYMENT_CC', 16: 'SALES_TAX_PAYMENT_CHECK', 17: 'PURCHASE_ORDER', 18: 'INVENTORY_ADJ', 19: 'ITEM_RECEIPT',
    24: 'ESTIMATE', 25: 'CHARGE', 26: 'TRANSFER', 27: 'SALES_ORDER', 29: 'BUILD_ASSEMBLY', 32: 'REFUND_CHECK',
    34: 'EFT_REFUND', 35: 'EFT_BILL_PAYMENT', 36: 'INVENTORY_TRANSFER'}.items() | list %}
{% set payroll_types = [(20, 'PAYCHECK'), (21, 'LIABCHECK'), (22, 'BEGINBALCHECK'), (23, 'LIABADJUST')] %}
{% set other_spellings = [(-1, 'ALL'), (17, 'PO'), (27, 'SO')] %}
{% set unsupported = "MESSAGE 'Error: The transaction type is not supported.';" %}
CREATE OR REPLACE FUNCTION ZVAdminGroup.int_to_txn_type(IN intType INT)
RETURNS VARCHAR(32)
BEGIN
    DECLARE txnType VARCHAR(32);

    SET txnType = CASE intType
        {% for code, name in txn_types %}
        WHEN {{ code }} THEN '{{ name }}'
        {% endfor %}
        ELSE 'UNKNOWN'
    END;
    IF txnType = 'UNKNOWN' THEN
        {{ unsupported }}
    END IF;
    RETURN txnType;
END
go

CREATE OR REPLACE FUNCTION ZVAdminGroup.txn_type_to_int(IN txnType VARCHAR(32))
RETURNS INT
BEGIN
    DECLARE intType INT;

    SET intType = CASE UPPER(txnType)
        {% for code, name in (txn_types + other_spellings) | sort %}
        WHEN '{{ name }}' THEN {{ code }}
        {% endfor %}
        ELSE 0
    END;
    IF intType = 0 THEN
        {{ unsupported }}
    END IF;
    RETURN intType;
END
go

CREATE OR REPLACE FUNCTION ZVAdminGroup.TViewTypeToName(IN intType INT)
RETURNS VARCHAR(32)
BEGIN
    RETURN CASE intType
        {% for code, name in (txn_types + payroll_types) | sort %}
        WHEN {{ code }} THEN '{{ name }}'
        {% endfor %}
        ELSE 'UNKNOWN'
    END;
END
go

{% for routine in ['v_link_by_txn', 'v_link_by_type', 'txn_type_to_int', 'int_to_txn_type', 'GetListId', 'GetTxnId',
                   'GetQuantityHeuristic'] %}
{{ grant_execute(routine, 'ZVReportGroup') }}
{% endfor %}
{{ grant_execute('TViewTypeToName', 'ZVAdvancedReportGroup', 'ZVReportAdminGroup') }}
{{ grant_execute('int_to_txn_type', 'ZVAdvancedReportGroup') }}
