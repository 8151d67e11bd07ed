{# Statements 84 to 89: the check of the items' barcodes, and the names of barcode types. #}
{% from 'Macros/grants.sql' import grant_execute %}
{% from 'Macros/verification.sql' import log, log_errors %}

{% set record = "'An orphaned record for Barcode target: ' || recordId || ' (' || barCode" %}
CREATE OR REPLACE FUNCTION ZVAdminGroup.VerifyBarcodeRules(IN fixIt INTEGER)
RETURNS BIT
NOT DETERMINISTIC
BEGIN
    DECLARE itemRecordType INTEGER = 16777219; -- 0x1000003
    DECLARE foundCount INTEGER = 0;
    DECLARE repairedCount INTEGER = 0;
    DECLARE errorLine VARCHAR(1000);

    DELETE FROM ZVAdminGroup.t_verify_log;
    {{ log("'Beginning Verify/Rebuild for Barcode Rules'") }}

    FOR checking AS checkCursor INSENSITIVE CURSOR FOR
        SELECT b.record_id AS recordId, b.bar_code AS barCode
          FROM ZVAdminGroup.abmc_bar_code AS b
         WHERE b.record_type_id = itemRecordType
           AND NOT EXISTS (SELECT 1 FROM ZVAdminGroup.abmc_item_user AS i WHERE i.item_id = b.record_id)
         ORDER BY b.record_id
    DO
        SET foundCount = foundCount + 1;
        {{ log(record ~ " || ') found.'") }}
        IF fixIt = 1 THEN
            DELETE FROM ZVAdminGroup.abmc_bar_code WHERE record_id = recordId AND record_type_id = itemRecordType;
            SET repairedCount = repairedCount + 1;
            {{ log(record ~ " || ') deleted.'") }}
        END IF;
    END FOR;
    -- A verification without repair says so: none deleted.
    IF foundCount > 0 THEN
        {{ log("foundCount || ' orphaned record(s) for Barcode lines found.'") }}
        {{ log("repairedCount || ' orphaned record(s) for Barcode lines deleted.'") }}
    END IF;

    {{ log("'Ending Verify/Rebuild for Barcode Rules'") }}
    RETURN IF repairedCount = foundCount THEN 1 ELSE 0 ENDIF;
{{ log_errors('VerifyBarcodeRules') }}
END;
go
{{ grant_execute('VerifyBarcodeRules', 'ZVUserGroup') }}

{% set barcode_types = {3: 'ITEM', 4: 'CLASS', 6: 'TERM', 7: 'SHIP', 10: 'CUSTMESSAGE', 21: 'SALESREP', 35: 'SITE',
                        51: 'CUSTOMER', 52: 'VENDOR', 53: 'EMPLOYEE', 54: 'OTHER'} %}
{% set unsupported = 'The bar code type is not supported.' %}
CREATE OR REPLACE FUNCTION ZVAdminGroup.int_to_barcode_type(IN intType INT)
RETURNS VARCHAR(32)
BEGIN
    DECLARE barcodeType VARCHAR(32);

    SET barcodeType = CASE intType
        {% for code, name in barcode_types.items() %}
        WHEN {{ code }} THEN '{{ name }}'
        {% endfor %}
    END;
    IF barcodeType IS NULL THEN
        MESSAGE 'Error: {{ unsupported }}';
        RAISERROR 99004 '{{ unsupported }}';
    END IF;
    RETURN barcodeType;
END;
go
{{ grant_execute('int_to_barcode_type', 'ZVUserGroup') }}

CREATE OR REPLACE FUNCTION ZVAdminGroup.barcode_type_to_int(IN barcodeType VARCHAR(32))
RETURNS INT
BEGIN
    DECLARE intType INT;

    SET intType = CASE UPPER(barcodeType)
        {% for code, name in barcode_types.items() %}
        WHEN '{{ name }}' THEN {{ code }}
        {% endfor %}
    END;
    IF intType IS NULL THEN
        MESSAGE 'Error: {{ unsupported }}';
        RAISERROR 99005 '{{ unsupported }}';
    END IF;
    RETURN intType;
END;
go
{{ grant_execute('barcode_type_to_int', 'ZVUserGroup') }}
