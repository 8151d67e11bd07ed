{# The identifier of a list entry: a hexadecimal number, a dash and the creation time. Records from before the lists'
   migration keep the number that they had then. Version 37.0 knows only names (list type 2) and items (3). #}

{% macro generate_list_id(version) %}
{% set all_lists = version > (37, 0) %}
(IN recordId INTEGER, IN createdTimeStamp INTEGER, IN listType INTEGER)
RETURNS VARCHAR(65)
DETERMINISTIC
BEGIN
    DECLARE listId VARCHAR(65);
    DECLARE HIGHESTRECNUM INTEGER;
    DECLARE deletecount INTEGER;
    DECLARE listIdPrefix VARCHAR(65);
    DECLARE byteOffset INTEGER;
    DECLARE EMPTY_RECID EXCEPTION FOR SQLSTATE '03001';
    DECLARE EMPTY_TMS EXCEPTION FOR SQLSTATE '03002';
    DECLARE EMPTY_LIST_TYPE EXCEPTION FOR SQLSTATE '03003';
    DECLARE UNKNOWN_LIST_TYPE EXCEPTION FOR SQLSTATE '03004';

    IF recordId IS NULL THEN
        SIGNAL EMPTY_RECID;
    ELSEIF createdTimeStamp IS NULL THEN
        SIGNAL EMPTY_TMS;
    ELSEIF listType IS NULL THEN
        SIGNAL EMPTY_LIST_TYPE;
    {% if all_lists %}
    ELSEIF listType IN (1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 18, 19, 20, 21, 23, 24, 30, 32, 35, 36, 37) THEN
        SET byteOffset = 4 * listType + 1;
    {% else %}
    ELSEIF listType = 2 THEN
        SET byteOffset = 9;
    ELSEIF listType = 3 THEN
        SET byteOffset = 13;
    {% endif %}
    ELSE
        SIGNAL UNKNOWN_LIST_TYPE;
    END IF;

    -- The product stores the number with its low byte first.
    SELECT CAST(CAST(BYTE_SUBSTR(CAST(blob AS VARCHAR), byteOffset + 3, 1) ||
                     BYTE_SUBSTR(CAST(blob AS VARCHAR), byteOffset + 2, 1) ||
                     BYTE_SUBSTR(CAST(blob AS VARCHAR), byteOffset + 1, 1) ||
                     BYTE_SUBSTR(CAST(blob AS VARCHAR), byteOffset, 1) AS BINARY) AS INTEGER)
    INTO HIGHESTRECNUM
    FROM abmc_opaque_storage
    WHERE external_key = 'EdListsPreMigrationHighestRecordNumbers'{{ ' AND listType < 32' if all_lists }};
    SET HIGHESTRECNUM = COALESCE(HIGHESTRECNUM, 0);

    -- Both numbers can pass the range of an INTEGER.
    IF recordId <= HIGHESTRECNUM THEN
        SELECT delete_count
        INTO deletecount
        FROM abmc_edlist_deletecount_map
        WHERE record_id = recordId
          AND edlist_type = listType;
        -- The record number above the low 16 bits of the delete count.
        SET listIdPrefix = INTTOHEX((CAST(recordId AS BIGINT) * 65536) | (COALESCE(deletecount, 0) & 65535));
    ELSE
        -- The record number with bit 31 set.
        SET listIdPrefix = INTTOHEX(CAST(2147483648 AS BIGINT) | recordId);
    END IF;

    -- Without leading zeros.
    SET listIdPrefix = UPPER(REPLACE(LTRIM(REPLACE(listIdPrefix, '0', ' ')), ' ', '0'));
    SET listId = STRING(listIdPrefix, '-', createdTimeStamp);
    RETURN listId;
EXCEPTION
    WHEN EMPTY_RECID THEN
        MESSAGE 'FUNCT-GenerateListId-', 'EXCEPTION: Empty record id - GenerateListId(', SQLSTATE, ').';
        RESIGNAL;
{% for exception, reason in [('EMPTY_TMS', '. Empty created time -'),
                             ('EMPTY_LIST_TYPE', '. Empty list type -'),
                             ('UNKNOWN_LIST_TYPE', '. Unknown list type -'),
                             ('OTHERS', '')] %}
    WHEN {{ exception }} THEN
        MESSAGE 'FUNCT-GenerateListId-', 'EXCEPTION: For record id ', recordId,
                '{{ reason }} GenerateListId(', SQLSTATE, ').';
        {{ 'RETURN NULL' if all_lists and exception == 'EMPTY_TMS' else 'RESIGNAL' }};
{% endfor %}
END
{%- endmacro %}

-- name: kGenerateListId
{{ generate_list_id((37, 0)) }}
go
