{# Statements 734 to 738: the files with which an outside tool compares an advanced-reporting view with what the data
   interface answers. entityType takes the codes of v_all_transformed_views. #}
{% from 'Macros/routines.sql' import escaped, quoted %}

{% macro declarations() %}
    DECLARE v_view_id UNSIGNED INTEGER;
    DECLARE v_view VARCHAR(128);
    DECLARE v_document LONG VARCHAR;
{%- endmacro %}

{# From here on only the catalogue's spelling, v_view, goes into a path or a statement. #}
{% macro check_view() %}
    SELECT t.table_id, SUBSTR(t.table_name, 3)
      INTO v_view_id, v_view
      FROM SYS.SYSTABLE AS t
      JOIN SYS.SYSUSER AS u ON u.user_id = t.creator
     WHERE u.user_name = 'ZVAdvancedReportGroup'
       AND t.table_type = 'VIEW'
       AND t.table_name = STRING('v_', ViewName);
    IF v_view IS NULL THEN
        RAISERROR 99010 'ViewName names no advanced-reporting view.';
        RETURN;
    END IF;
{%- endmacro %}

{% macro set_formats() %}
    SET TEMPORARY OPTION date_format = 'YYYY-MM-DD';
    SET TEMPORARY OPTION timestamp_format = 'YYYYMMDDHHNNSS.SSS';
{%- endmacro %}

{# A text as arguments of STRING. {name} stands for the variable v_name; {tab} and {blank} for those characters. #}
{% macro pieces(text) %}
{% set found = [] %}
{% for piece in text.replace('{blank}', ' ').replace('}', '{').split('{') %}
    {% if loop.index is even %}
        {% do found.append('CHAR(9)' if piece == 'tab' else 'v_' ~ piece) %}
    {% elif piece %}
        {% do found.append("'" ~ piece.replace('\\', '\\\\') ~ "'") %}
    {% endif %}
{% endfor %}
{{ found | join(', ') }}
{%- endmacro %}

{# Adds the caller's lines to the document, less `margin`, the call's indentation. The last line has no line end. #}
{% macro write(margin=4, first=false) %}
{{ ' ' * margin }}SET v_document = STRING({{ '' if first else 'v_document,' }}
{% for line in caller().splitlines() %}
{{ ' ' * margin }}    {{ '' if first and loop.first else 'CHAR(13), CHAR(10), ' }}{{ pieces(line[margin:]) }}
{{- ');' if loop.last else ',' }}
{% endfor %}
{% endmacro %}

{% macro unload(file) %}
    {% set path = 'STRING(' ~ pieces('C:\\ZVAR\\_XSLT_Transform\\v1\\' ~ file) ~ ')' %}
    EXECUTE IMMEDIATE STRING('UNLOAD SELECT v_document TO ''',
        {{ escaped(path) }},
        ''' ESCAPES OFF QUOTES OFF');
{%- endmacro %}

{% macro read_rows(sorted) %}
    EXECUTE IMMEDIATE STRING('SET v_document = (SELECT * FROM ZVAdvancedReportGroup.',
        {{ quoted("STRING('v_', v_view)") }},
        {% if sorted %}
        ' ORDER BY ', v_order,
        {% endif %}
        ' FOR XML RAW, ELEMENTS)');
    SET v_document = STRING('<?xml version="1.0" ?><QueryRs>', v_document, '</QueryRs>');
{%- endmacro %}

CREATE OR REPLACE PROCEDURE ZVAdminGroup.UnloadCARView(IN ViewName VARCHAR(100), IN SortOrder VARCHAR(100))
BEGIN
{{ declarations() }}
    DECLARE v_order LONG VARCHAR;
    DECLARE v_unknown_keys INTEGER;

{{ check_view() }}
    SELECT LIST(STRING({{ quoted('c.column_name') }}, k.direction), ', ' ORDER BY k.line_num),
           COUNT(*) - COUNT(c.column_name)
      INTO v_order, v_unknown_keys
      FROM (SELECT s.line_num,
                   TRIM(s.row_value) AS sort_key,
                   CASE WHEN sort_key LIKE '% ASC' THEN ' ASC'
                        WHEN sort_key LIKE '% DESC' THEN ' DESC'
                        ELSE ''
                   END AS direction
              FROM sa_split_list(SortOrder) AS s) AS k
      LEFT OUTER JOIN SYS.SYSCOLUMN AS c
        ON c.table_id = v_view_id
       AND c.column_name = TRIM(LEFT(k.sort_key, LENGTH(k.sort_key) - LENGTH(k.direction)));
    IF v_unknown_keys > 0 OR ISNULL(v_order, '') = '' THEN
        RAISERROR 99011 'SortOrder is not a list of the view''s columns.';
        RETURN;
    END IF;

{{ set_formats() }}
{{ read_rows(sorted=true) }}
{{ unload('out\\{view}SQL.txt') }}
END
go

CREATE OR REPLACE PROCEDURE ZVAdminGroup.UnloadZVARView(IN ViewName VARCHAR(100))
BEGIN
{{ declarations() }}

{{ check_view() }}
{{ set_formats() }}
{{ read_rows(sorted=false) }}
{{ unload('out\\zvar\\{view}SQL.txt') }}
END
go

{# The caller writes the document. It has the entity's name in v_entity, and each of `variables` for its own use. #}
{% macro document_procedure(name, file, variables) %}
CREATE OR REPLACE PROCEDURE ZVAdminGroup.{{ name }}(IN ViewName VARCHAR(100), IN entityType INTEGER)
BEGIN
{{ declarations() }}
    {% for variable in ['v_entity'] + variables %}
    DECLARE {{ variable }} VARCHAR(255);
    {% endfor %}

{{ check_view() }}
{{ set_formats() }}
    SET v_entity = REPLACE(v_view, 'Line', '');

{{ caller() }}
{{ unload(file) }}
END
go
{% endmacro %}

{% call document_procedure('UnloadSDKRequest', 'request\\{view}SDK.xml', ['v_option']) %}
    SET v_option = CASE
        WHEN entityType = 0 AND v_entity <> 'Charge' THEN '<IncludeLineItems>false</IncludeLineItems>'
        WHEN entityType = 6 THEN '<IncludeComponentLineItems>false</IncludeComponentLineItems>'
        WHEN entityType IN (1, 3, 5) THEN '<IncludeLineItems>true</IncludeLineItems>'
        WHEN entityType = 7 THEN '<IncludeComponentLineItems>true</IncludeComponentLineItems>'
        WHEN entityType = 2 THEN '<ActiveStatus>All</ActiveStatus>'
    END;
    {% call write(first=true) %}
    <?xml version="1.0" ?>
    <?zvxml version="12.0" ?>
    <ZVXML>
    {tab}<ZVXMLMsgsRq onError="continueOnError">
    {tab}{tab}<{entity}QueryRq requestID="{entity}_01">
    {% endcall %}
    IF v_option IS NOT NULL THEN
        {% call write(8) %}
        {tab}{tab}{tab}{option}
        {% endcall %}
    END IF;
    {% call write() %}
    {tab}{tab}</{entity}QueryRq>
    {tab}</ZVXMLMsgsRq>
    </ZVXML>
    {% endcall %}
{% endcall %}

{% call document_procedure('UnloadXSLTBatch', 'request\\{view}.bat', ['v_suffix', 'v_first_key']) %}
    SET v_suffix = CASE
        WHEN entityType IN (0, 4, 6) THEN 'Txn'
        WHEN entityType IN (1, 7) THEN 'TxnLine'
        WHEN entityType = 2 THEN 'List'
        WHEN entityType = 3 THEN 'AppliedToTxn'
        WHEN entityType = 5 THEN 'DepositLine'
        ELSE ''
    END;
    SET v_first_key = CASE WHEN entityType IN (1, 3, 4) THEN 'TxnID, ' ELSE '' END;
    {% call write(first=true) %}
    @echo on
    rem Clear the temp folder:
    del ..\temp\x*.*, ..\temp\y*.*{blank}
    rem Add SDK export here
    rem Split the output to elements - one element per line
    transform -s:..\out\{view}SQL.txt -xsl:..\main\PreTransformSQL.xsl -o:..\temp\x1.xml
    rem Truncate all dollar amount columns to 2 fractional decimals
    {% endcall %}
    IF entityType IN (1, 5, 7) THEN
        {% call write(8) %}
        transform -s:..\temp\x1.xml -xsl:..\main\TransformSQL.xsl -o:..\temp\x2.xml
        rem Remove SQL columns which do not have matching SDK columns - TRANSACTION LINE SPECIFIC
        transform -s:..\temp\x2.xml -xsl:..\main\PostTransformLineSQL.xsl -o:..\normalized\sql\{view}.txt
        rem
        {% endcall %}
    ELSE
        {% call write(8) %}
        transform -s:..\temp\x1.xml -xsl:..\main\TransformSQL.xsl -o:..\normalized\sql\{view}.txt
        rem
        {% endcall %}
    END IF;
    IF entityType IN (1, 7) THEN
        {% call write(8) %}
        rem Remove {entity}Ret column and move the {view}Ret to the upper nesting level
        rem Add the TxnID to the output and replace the <{view}Ret> element with <row> - INVOICE LINE SPECIFIC
        {% endcall %}
    ELSE
        {% call write(8) %}
        rem Replace the <{view}Ret> element with <row>
        {% endcall %}
    END IF;
    {% call write() %}
    transform -s:..\out\{view}SDK.xml -xsl:..\xslt\PreTransform{view}SDK.xsl -o:..\temp\y1.xml
    rem Remove extra columns
    rem Convert time stamps to normalized (UTC) format
    rem Convert boolean values to 0/1
    rem "Flatten" the subtrees of lookup values
    transform -s:..\temp\y1.xml -xsl:..\main\TransformSDK.xsl -o:..\temp\y2.xml
    rem Sort the output by {first_key}{suffix}ID
    transform -s:..\temp\y2.xml -xsl:..\main\TransformSort{suffix}SDK.xsl -o:..\temp\y3.xml
    rem Format quantities and rates
    transform -s:..\temp\y3.xml -xsl:..\main\PostTransformSDK.xsl -o:..\normalized\sdk\{view}.txt
    rem Add comparison of the {view}SDK.txt and {view}SQL.txt
    {% endcall %}
{% endcall %}

{% set txn_id = '<TxnID><xsl:value-of select="../TxnID"/></TxnID>' %}
{% set children = '<xsl:copy-of select="node()"/>' %}
{% set purchases = "'Bill', 'ItemReceipt', 'VendorCredit', 'Check', 'CreditCardCharge', 'CreditCardCredit'" %}

{# A template that turns each matched record into a row of the elements that follow `match`. #}
{% macro row_template(margin, match) %}
{% set elements = varargs %}
{% call write(margin) %}
{% filter indent(margin, first=true) %}
<xsl:template match="{{ match }}">
  <row>
{% for element in elements %}
    {{ element }}
{% endfor %}
  </row>
</xsl:template>
{blank}
{% endfilter %}
{% endcall %}
{% endmacro %}

{% call document_procedure('UnloadPreTransformXSLT', 'xslt\\PreTransform{view}SDK.xsl', ['v_group']) %}
    {% call write(first=true) %}
    <xsl:stylesheet version="1.0"
      xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
    <xsl:output omit-xml-declaration="yes" indent="yes"/>
    <xsl:strip-space  elements="*"/>
    {blank}
    {% endcall %}
    IF entityType = 1 THEN
        IF v_entity IN ({{ purchases }}, 'BuildAssembly') THEN
{{ row_template(12, 'ItemLineRet | ExpenseLineRet | ComponentItemLineRet', txn_id, children) }}
        ELSEIF v_entity = 'JournalEntry' THEN
{{ row_template(12, 'JournalDebitLine', txn_id, '<TxnLineType>Debit</TxnLineType>', children) }}
{{ row_template(12, 'JournalCreditLine', txn_id, '<TxnLineType>Credit</TxnLineType>', children) }}
        ELSE
{{ row_template(12, '{entity}LineRet', txn_id, children) }}
        END IF;
        SET v_group = CASE WHEN v_entity IN ({{ purchases }}) THEN 'Item' ELSE v_entity END;
{{ row_template(8, '{group}LineGroupRet', txn_id, '<xsl:copy-of select="node()[not(self::{group}LineRet)]"/>') }}
{{ row_template(8, '{group}LineGroupRet/{group}LineRet',
                '<TxnID><xsl:value-of select="../../TxnID"/></TxnID>', children) }}
    ELSEIF entityType = 3 THEN
{{ row_template(8, 'AppliedToTxnRet', txn_id, '<AppliedToTxnRet>' ~ children ~ '</AppliedToTxnRet>') }}
    ELSEIF entityType = 5 THEN
{{ row_template(8, 'DepositLineRet',
                '<DepositTxnID><xsl:value-of select="../TxnID"/></DepositTxnID>',
                '<DepositTxnLineID><xsl:value-of select="./TxnLineID"/></DepositTxnLineID>', children) }}
    ELSEIF entityType = 7 THEN
{{ row_template(8, 'ComponentItemLineRet', txn_id, children) }}
    END IF;

    {% call write() %}
    <xsl:template match="ZVXMLMsgsRs">
      <xsl:for-each select="{entity}QueryRs">
        <QueryRs>
          <xsl:for-each select="{entity}Ret">
    {% endcall %}
    IF entityType IN (0, 2, 4, 6) THEN
        {% call write(8) %}
                <row>{{ children }}</row>
        {% endcall %}
    {% for type, records in {
        1: ['{entity}LineRet', '{entity}LineGroupRet', '{entity}LineGroupRet/{entity}LineRet', 'ItemLineRet',
            'ExpenseLineRet', 'ItemLineGroupRet', 'JournalDebitLine', 'JournalCreditLine',
            'ItemLineGroupRet/ItemLineRet'],
        3: ['AppliedToTxnRet'],
        5: ['DepositLineRet'],
        7: ['ComponentItemLineRet']}.items() %}
    ELSEIF entityType = {{ type }} THEN
        {% call write(8) %}
        {% for record in records %}
                <xsl:apply-templates select="{{ record }}"/>
        {% endfor %}
        {% endcall %}
    {% endfor %}
    END IF;
    {% call write() %}
          </xsl:for-each>
        </QueryRs>
      </xsl:for-each>
    </xsl:template>
    {blank}
    </xsl:stylesheet>
    {% endcall %}
{% endcall %}
