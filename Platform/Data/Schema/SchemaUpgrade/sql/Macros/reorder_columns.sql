{# Rebuilding a table to give it the template file's column order. Steps 44.1 and 55.1 use these macros, so their
   output must never change.

   The server commits each statement of a rebuild, so an interrupted one leaves the rows in the copy, or the table
   without its keys. A cf_sysinfo row names the table for that time, and the next attempt rebuilds it again. #}

{% macro catalogued(table) %}
FROM SYS.SYSCOLUMNS WHERE creator = 'ZVAdminGroup' AND LOWER(tname) = '{{ table }}'
{%- endmacro %}

{% macro column_list(table) %}
(SELECT LOWER(LIST(cname, ',' ORDER BY colno)) {{ catalogued(table) }})
{%- endmacro %}

{% macro unfinished(table) %}
FROM ZVAdminGroup.cf_sysinfo WHERE sysinfo_name = 'ReorderingTable' AND sysinfo_value = '{{ table }}'
{%- endmacro %}

{% macro mark_unfinished(table) %}
IF NOT EXISTS (SELECT 1 {{ unfinished(table) }}) THEN
    INSERT INTO ZVAdminGroup.cf_sysinfo (sysinfo_name, sysinfo_value) VALUES ('ReorderingTable', '{{ table }}');
END IF;
{%- endmacro %}

{# Two statements: creates and calls a procedure made of the call block's rebuilds. #}
{% macro reorder_procedure(name) %}
CREATE TEMPORARY PROCEDURE {{ name }}()
BEGIN
    DECLARE colOrderReq VARCHAR(2048);
    DECLARE colOrderActual LONG VARCHAR;
    DECLARE colCount INT;
    DECLARE extraCount INT;
    DECLARE testCount INT;
    DECLARE failure LONG VARCHAR;

    SET testCount = 0;
    SELECT COUNT(*) INTO testCount FROM abmc_account_user;
    IF testCount > 0 THEN
        {{ caller() | trim | indent(8) }}
    ELSE
        MESSAGE 'We are in template file, no need to check column order' TO CONSOLE;
    END IF;
EXCEPTION
    WHEN OTHERS THEN
        SET failure = STRING('Column Reordering: exception (SQLCODE=', SQLCODE, ', ', ERRORMSG(), ') ');
        MESSAGE failure TO CONSOLE;
        -- Not the same error again: the upgrade takes some of them for work already done.
        RAISERROR 99009 '%1!', failure;
END;
go

CALL {{ name }}();
go
{% endmacro %}

{# Rebuilds a table whose columns are not in the order of the call block's lines. One with an unlisted column is left
   alone, since the copy has no place for it.
     complete_only  also leave the table alone if it lacks a listed column
     header         the transaction header whose fkey_target_id refers to the table
     keys, indexes  the statements that restore them #}
{% macro rebuild(table, primary_key, area, complete_only=false, header=none, keys=[], indexes=[], done=none) %}
{% set copy = '_' ~ table ~ '_tmp' %}
{% set definitions = caller().strip().splitlines() | map('trim') | list %}
{% set names = [] %}
{% for definition in definitions %}
{% do names.append(definition.split()[0]) %}
{% endfor %}
SET colOrderReq = '{{ names | join(',') | lower }}';

-- A copy that outlived its table holds the only rows, even if an earlier step has made the table anew.
IF {{ column_list(copy) }} = colOrderReq THEN
    IF EXISTS (SELECT 1 {{ catalogued(table) }}) THEN
        IF EXISTS (SELECT 1 FROM ZVAdminGroup.{{ copy }}) AND NOT EXISTS (SELECT 1 FROM ZVAdminGroup.{{ table }}) THEN
            DROP TABLE ZVAdminGroup.{{ table }};
        END IF;
    END IF;
    IF NOT EXISTS (SELECT 1 {{ catalogued(table) }}) THEN
        {{ mark_unfinished(table) | indent(8) }}
        ALTER TABLE ZVAdminGroup.{{ copy }} RENAME {{ table }};
    END IF;
END IF;

SET colOrderActual = {{ column_list(table) }};
SELECT COUNT(*) INTO colCount {{ catalogued(table) }};
SELECT COUNT(*) INTO extraCount {{ catalogued(table) }}
   AND LOCATE(',' || colOrderReq || ',', ',' || LOWER(cname) || ',') = 0;
IF colCount {{ '= %d' % names | length if complete_only else '> 0' }} AND extraCount = 0
   AND (colOrderActual <> colOrderReq OR EXISTS (SELECT 1 {{ unfinished(table) }})) THEN
    DROP TABLE IF EXISTS ZVAdminGroup.{{ copy }};
    CREATE TABLE ZVAdminGroup.{{ copy }} (
{% for definition in definitions %}
        {{ definition }},
{% endfor %}
        PRIMARY KEY ({{ primary_key }})
    );
    INSERT INTO ZVAdminGroup.{{ copy }} ({{ names | join(', ') }})
    SELECT {{ names | join(', ') }}
      FROM ZVAdminGroup.{{ table }};

    {{ mark_unfinished(table) | indent(4) }}
{% if header %}
    BEGIN
        DECLARE SQLE_FOREIGN_KEY_NOT_FOUND EXCEPTION FOR SQLSTATE '52W07';
        ALTER TABLE ZVAdminGroup.{{ header }} DROP FOREIGN KEY fkey_target_id;
    EXCEPTION
        WHEN SQLE_FOREIGN_KEY_NOT_FOUND THEN
    END;
{% endif %}
    DROP TABLE ZVAdminGroup.{{ table }};
    ALTER TABLE ZVAdminGroup.{{ copy }} RENAME {{ table }};
    COMMENT ON TABLE ZVAdminGroup.{{ table }} IS 'SCHEMAGEN PREFIX={{ area }};';
    GRANT SELECT, INSERT, DELETE, UPDATE, ALTER, REFERENCES ON ZVAdminGroup.{{ table }} TO ZVAdminGroup FROM ZVAdminGroup;
    GRANT SELECT, INSERT, DELETE, UPDATE ON ZVAdminGroup.{{ table }} TO ZVUserGroup FROM ZVAdminGroup;
{% for statement in keys + indexes %}
    {{ statement | indent(4) }}
{% endfor %}
    CREATE STATISTICS ZVAdminGroup.{{ table }};
    DELETE {{ unfinished(table) }};
    MESSAGE '{{ done or 'DONE REORDERING ' ~ table }}';
END IF;

{% endmacro %}
