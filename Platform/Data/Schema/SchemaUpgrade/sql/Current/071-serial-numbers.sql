{# Statements 71 to 83: keeping serial and lot numbers in step with the lines that carry them.
   In the checks, fixIt 0 verifies and 1 also repairs; the answer 1 means sound. #}
{% from 'Macros/grants.sql' import grant_execute %}
{% from 'Macros/serial_kinds.sql' import serial_kinds %}
{% from 'Macros/verification.sql' import accept_only, check, log, log_errors %}

{% set label = "CASE isLot WHEN 1 THEN 'Lot' ELSE 'Serial' END" %}
{% set parameters = 'IN isLot INTEGER, IN fixIt INTEGER' %}
{% set kind_parameters = parameters ~ ', IN entity VARCHAR(50), IN table_name VARCHAR(128)' %}
{% set known_kind %}
{% for kind, entity in serial_kinds.items() %}
(entity = '{{ entity }}' AND table_name = '{{ kind }}'){{ '\n              OR ' if not loop.last }}
{%- endfor %}
{% endset %}

{# Stages one change: a positive parSeq puts the number at that position of a line, a negative one takes it off. #}
CREATE OR REPLACE FUNCTION ZVAdminGroup.VerifyInitializeForMerge(
    IN parSn VARCHAR(41),
    IN parSeq INTEGER,
    IN parQtyDelta NUMERIC(20, 5),
    IN parExpDate DATE)
RETURNS BIT
NOT DETERMINISTIC
BEGIN
    DECLARE errorLine VARCHAR(1000);

    DELETE FROM ZVAdminGroup.t_sn;
    INSERT INTO ZVAdminGroup.t_sn (sn, seq, delta_qty, expiration_date) VALUES (parSn, parSeq, parQtyDelta, parExpDate);
    RETURN 1;
{{ log_errors('VerifyInitializeForMerge') }}
END;
go

{# Applies what is staged to the numbers and to one line's links. parTableName is the line's kind. #}
CREATE OR REPLACE FUNCTION ZVAdminGroup.DBMergeSerialLotNumber(
    IN parItemId INTEGER,
    IN parSiteId INTEGER,
    IN parRsbId INTEGER,
    IN parTargetId INTEGER,
    IN parTableName VARCHAR(128))
RETURNS BIT
NOT DETERMINISTIC
BEGIN
    DECLARE modifiedAt INTEGER;
    DECLARE errorLine VARCHAR(1000);
    {{ accept_only("parTableName IN ('" ~ serial_kinds | join("', '") ~ "')") }}

    SET modifiedAt = DATEDIFF(SECOND, '1970-01-01', CURRENT TIMESTAMP);
    MERGE INTO ZVAdminGroup.abmc_sn AS n
    USING (SELECT UPPER(t.sn) AS staged_sn, SUM(t.delta_qty) AS delta, MIN(t.expiration_date) AS expires
             FROM ZVAdminGroup.t_sn AS t
            GROUP BY UPPER(t.sn)) AS s
       ON UPPER(n.sn) = s.staged_sn
      AND n.item_id = parItemId
      AND ISNULL(n.site_id, 0) = ISNULL(parSiteId, 0)
      AND ISNULL(n.rsb_id, 0) = ISNULL(parRsbId, 0)
    WHEN MATCHED AND s.delta <> 0 THEN
        UPDATE SET sn_qnty = n.sn_qnty + s.delta,
                   modtimestamp_tms = modifiedAt,
                   site_id = NULLIF(parSiteId, 0),
                   rsb_id = NULLIF(parRsbId, 0),
                   expiration_date = s.expires
    WHEN NOT MATCHED THEN
        INSERT (sn, sn_qnty, expiration_date, modtimestamp_tms, item_id, site_id, rsb_id)
        VALUES (s.staged_sn, s.delta, s.expires, modifiedAt, parItemId, NULLIF(parSiteId, 0), NULLIF(parRsbId, 0));

    EXECUTE IMMEDIATE '
        MERGE INTO ZVAdminGroup.abmc_' || parTableName || '_line_sn AS k
        USING (SELECT DISTINCT n.id, t.seq
                 FROM ZVAdminGroup.abmc_sn AS n
                 JOIN ZVAdminGroup.t_sn AS t ON UPPER(t.sn) = UPPER(n.sn)
                WHERE n.item_id = parItemId
                  AND ISNULL(n.site_id, 0) = ISNULL(parSiteId, 0)
                  AND ISNULL(n.rsb_id, 0) = ISNULL(parRsbId, 0)) AS s
           ON k.target_id = parTargetId AND k.sn_seq = ABS(s.seq)
        WHEN MATCHED AND s.seq > 0 AND ISNULL(k.sn_id, 0) <> s.id THEN UPDATE SET sn_id = s.id
        WHEN MATCHED AND s.seq < 0 THEN DELETE
        WHEN NOT MATCHED AND s.seq > 0 THEN INSERT (target_id, sn_seq, sn_id) VALUES (parTargetId, s.seq, s.id)
        WHEN NOT MATCHED AND s.seq < 0 THEN RAISERROR';
    RETURN 1;
{{ log_errors('DBMergeSerialLotNumber') }}
END;
go
{{ grant_execute('DBMergeSerialLotNumber', 'ZVUserGroup') }}

{# The links of the kind table_name whose number belongs to another item, site or location than their line. #}
{% set unmatched_links %}
SELECT l.target_id AS targetId,
       l.sn_seq AS snSeq,
       TRIM(n.sn) AS trimmedSn,
       n.sn AS storedSn,
       n.expiration_date AS expires,
       ISNULL(l.quantity, 0) AS lineQuantity,
       {% for side, alias in [('line', 'l'), ('sn', 'n')] %}
       ISNULL({{ alias }}.item_id, 0) AS {{ side }}Item,
       ISNULL({{ alias }}.site_id, 0) AS {{ side }}Site,
       ISNULL({{ alias }}.rsb_id, 0) AS {{ side }}Rsb,
       'Item : ' || {{ alias }}i.name || ', Site : ' || {{ alias }}s.name || ', Location : ' || {{ alias }}r.name
           AS {{ side }}Place{{ ',' if loop.first }}
       {% endfor %}
  FROM (
      {% for kind in serial_kinds %}
      {% set quantity = {'inventory_adjust': 'sn_delta_qty',
                         'sales_order': 'derived_OnSalesOrder_qnty'}.get(kind, 'derived_OnHand_qnty') %}
      {% if not loop.first %}
      UNION ALL
      {% endif %}
      SELECT k.target_id, k.sn_seq, k.sn_id, t.item_id, t.site_id, t.rsb_id, t.{{ quantity }}
        FROM ZVAdminGroup.abmc_{{ kind }}_line_sn AS k
        JOIN ZVAdminGroup.abmc_{{ kind }}_lineitem AS t ON t.target_id = k.target_id
       WHERE table_name = '{{ kind }}'
      {% endfor %}
  ) AS l (target_id, sn_seq, sn_id, item_id, site_id, rsb_id, quantity)
  JOIN ZVAdminGroup.abmc_sn AS n ON n.id = l.sn_id
  {% for alias in ['l', 'n'] %}
  LEFT JOIN ZVAdminGroup.abmc_item_user AS {{ alias }}i ON {{ alias }}i.item_id = {{ alias }}.item_id
  LEFT JOIN ZVAdminGroup.abmc_site AS {{ alias }}s ON {{ alias }}s.site_id = {{ alias }}.site_id
  LEFT JOIN ZVAdminGroup.abmc_site AS {{ alias }}r ON {{ alias }}r.site_id = {{ alias }}.rsb_id
  {% endfor %}
 WHERE ISNULL(l.item_id, 0) <> ISNULL(n.item_id, 0)
    OR ISNULL(l.site_id, 0) <> ISNULL(n.site_id, 0)
    OR ISNULL(l.rsb_id, 0) <> ISNULL(n.rsb_id, 0)
 ORDER BY l.target_id, l.sn_seq
{%- endset %}
{% set record = "'An unmatched record for ' || entity || ' target : ' || targetId"
                ~ " || ' and ' || snLabel || ' Number - '" %}
{% set records = "' unmatched record(s) for ' || snLabel || ' Numbers - ' || entity" %}
CREATE OR REPLACE FUNCTION ZVAdminGroup.VerifySiteItemIdMatches({{ kind_parameters }})
RETURNS BIT
NOT DETERMINISTIC
BEGIN
    DECLARE snLabel VARCHAR(6);
    DECLARE foundCount INTEGER = 0;
    DECLARE repairedCount INTEGER = 0;
    DECLARE moved NUMERIC(20, 5);
    DECLARE errorLine VARCHAR(1000);
    {{ accept_only(known_kind) }}

    SET snLabel = {{ label }};
    FOR checking AS checkCursor CURSOR FOR
        {{ unmatched_links | indent(8) }}
        FOR READ ONLY
    DO
        SET foundCount = foundCount + 1;
        {{ log(record ~ " || trimmedSn || ' in line ' || snSeq || ' found. '
            || 'Target ' || linePlace || '. ' || snLabel || ' Number ' || snPlace || '.'") }}
    END FOR;
    IF foundCount = 0 THEN
        RETURN 1;
    END IF;
    {{ log('foundCount || ' ~ records ~ " || ' lines found.'") }}

    IF fixIt = 1 THEN
        repairs:
        FOR repairing AS repairCursor INSENSITIVE CURSOR FOR
            {{ unmatched_links | indent(12) }}
        DO
            SET moved = CASE isLot WHEN 1 THEN lineQuantity ELSE SIGN(lineQuantity) END;
            -- Off the line where the number is recorded, then onto it again where the line says.
            {% for side, sign in [('sn', '-'), ('line', '')] %}
            IF ZVAdminGroup.VerifyInitializeForMerge(storedSn, {{ sign }}snSeq, {{ sign }}moved, expires) = 0 THEN
                LEAVE repairs;
            END IF;
            IF ZVAdminGroup.DBMergeSerialLotNumber({{ side }}Item, {{ side }}Site, {{ side }}Rsb,
                                                   targetId, table_name) = 0 THEN
                LEAVE repairs;
            END IF;
            {% endfor %}
            SET repairedCount = repairedCount + 1;
            {{ log(record ~ " || storedSn || ' in line ' || snSeq || ' corrected.'") }}
        END FOR repairs;
        IF repairedCount > 0 THEN
            {{ log('repairedCount || ' ~ records ~ " || ' lines corrected.'") }}
        ELSE
            {{ log("'No corrections for unmatched ' || snLabel || ' Numbers - ' || entity || ' were made.'") }}
        END IF;
    END IF;
    RETURN IF repairedCount = foundCount THEN 1 ELSE 0 ENDIF;
{{ log_errors('VerifySiteItemIdMatches') }}
END;
go
{{ grant_execute('VerifySiteItemIdMatches', 'ZVUserGroup') }}

{% set record = "'An orphaned record for ' || entity || ' target: ' || targetId || ' and seq #: ' || snSeq" %}
{% set records = "' orphaned record(s) for ' || " ~ label ~ " || ' Numbers - ' || entity" %}
{% call(pass) check('VerifyLineSnOrphans', parameters=kind_parameters, accepts=known_kind,
    found=record ~ " || ' found.'",
    found_summary='foundCount || ' ~ records ~ " || ' lines found.'",
    repair="EXECUTE IMMEDIATE 'DELETE FROM ZVAdminGroup.abmc_' || table_name || '_line_sn'
                || ' WHERE target_id = targetId AND sn_seq = snSeq'",
    repaired=record ~ " || ' deleted.'",
    repaired_summary='repairedCount || ' ~ records ~ " || ' lines deleted.'") %}
    {% for kind in serial_kinds %}
    {{ 'UNION ALL ' if not loop.first }}SELECT k.target_id AS targetId, k.sn_seq AS snSeq
      FROM ZVAdminGroup.abmc_{{ kind }}_line_sn AS k
      LEFT JOIN ZVAdminGroup.abmc_{{ kind }}_lineitem AS l ON l.target_id = k.target_id
     WHERE table_name = '{{ kind }}' AND (l.target_id IS NULL OR k.sn_id IS NULL)
    {% endfor %}
     ORDER BY 1, 2
{% endcall %}

{% set record = "'An orphaned record for ' || " ~ label %}
{% set number = "storedSn || '\" in the quantity of ' || storedQuantity" %}
{% set records = "' orphaned record(s) for ' || " ~ label %}
{% call(pass) check('VerifySnOrphans', parameters=parameters,
    found=record ~ " || ' Number found: \"' || " ~ number ~ " || ' for the item: \"' || itemName
            || '\" at the site: \"' || siteName || '\" at the location: \"' || rsbName || '\".'",
    found_summary='foundCount || ' ~ records ~ " || ' Numbers found.'",
    repair='DELETE FROM ZVAdminGroup.abmc_sn WHERE id = snId',
    repaired=record ~ " || ' Number deleted: \"' || " ~ number ~ " || '.'",
    repaired_summary='repairedCount || ' ~ records ~ " || ' Numbers deleted.'") %}
    SELECT n.id AS snId,
           n.sn AS storedSn,
           n.sn_qnty AS storedQuantity,
           i.name AS itemName,
           s.name AS siteName,
           r.name AS rsbName
      FROM ZVAdminGroup.abmc_sn AS n
      LEFT JOIN ZVAdminGroup.abmc_item_user AS i ON i.item_id = n.item_id
      LEFT JOIN ZVAdminGroup.abmc_site AS s ON s.site_id = n.site_id
      LEFT JOIN ZVAdminGroup.abmc_site AS r ON r.site_id = n.rsb_id
     {# One NULL among the links would make NOT IN unknown for every number. #}
     WHERE n.id NOT IN (
         {% for kind in serial_kinds %}
         {{ 'UNION ALL ' if not loop.first }}SELECT ISNULL(sn_id, 0) FROM ZVAdminGroup.abmc_{{ kind }}_line_sn
         {% endfor %}
     )
     ORDER BY n.id
{% endcall %}

{% set total = 'CASE isLot WHEN 1 THEN v.targ_qnty ELSE v.targ_sign_qnty END' %}
CREATE OR REPLACE FUNCTION ZVAdminGroup.VerifySnQuantity({{ parameters }})
RETURNS BIT
NOT DETERMINISTIC
BEGIN
    DECLARE snLabel VARCHAR(6);
    DECLARE foundCount INTEGER = 0;
    DECLARE errorLine VARCHAR(1000);

    SET snLabel = {{ label }};
    FOR checking AS checkCursor CURSOR FOR
        SELECT TRIM(i.name) AS itemName,
               TRIM(s.name) AS siteName,
               TRIM(r.name) AS rsbName,
               TRIM(v.sn) AS trimmedSn,
               v.sn_qnty AS storedQuantity,
               {{ total }} AS lineTotal
          FROM ZVAdminGroup.v_sn_transaction AS v
          JOIN ZVAdminGroup.abmc_item_user AS i ON i.item_id = v.item_id
          LEFT JOIN ZVAdminGroup.abmc_site AS s ON s.site_id = v.site_id
          LEFT JOIN ZVAdminGroup.abmc_site AS r ON r.site_id = v.rsb_id
         WHERE v.sn_qnty <> lineTotal
         ORDER BY v.item_id, v.site_id, v.rsb_id, v.sn
        FOR READ ONLY
    DO
        SET foundCount = foundCount + 1;
        {{ log("'A record with unmatched quantity for item : ' || itemName || ' and site : ' || siteName
            || ' and location : ' || rsbName || ' and ' || snLabel || ' Number - ' || trimmedSn
            || ' found. Quantity in SN - ' || storedQuantity || ', in Transactions - ' || lineTotal || '.'") }}
    END FOR;
    IF foundCount = 0 THEN
        RETURN 1;
    END IF;
    {{ log("foundCount || ' record(s) with unmatched quantity for ' || snLabel || ' Numbers found.'") }}

    IF fixIt = 1 THEN
        UPDATE ZVAdminGroup.abmc_sn AS n
           SET n.sn_qnty = {{ total }}
          FROM ZVAdminGroup.abmc_sn AS n
          JOIN ZVAdminGroup.v_sn_transaction AS v
            ON v.item_id = n.item_id
           AND v.site_id = ISNULL(n.site_id, 0)
           AND v.rsb_id = ISNULL(n.rsb_id, 0)
           AND v.sn = n.sn
         WHERE n.sn_qnty <> {{ total }};
        {{ log("'Record(s) with unmatched quantity for ' || snLabel || ' Numbers corrected.'") }}
        RETURN 1;
    END IF;
    RETURN 0;
{{ log_errors('VerifySnQuantity') }}
END;
go
{{ grant_execute('VerifySnQuantity', 'ZVUserGroup') }}

CREATE OR REPLACE FUNCTION ZVAdminGroup.VerifySerialLotNumberRules({{ parameters }})
RETURNS BIT
NOT DETERMINISTIC
BEGIN
    DECLARE sound BIT = 1;
    DECLARE errorLine VARCHAR(1000);

    DELETE FROM ZVAdminGroup.t_verify_log;
    {{ log("'Beginning Verify/Rebuild for ' || " ~ label ~ " || ' Numbers Rules'") }}

    {% for function in ['VerifySiteItemIdMatches', 'VerifyLineSnOrphans'] %}
    {% for kind, entity in serial_kinds.items() %}
    SET sound = sound & ZVAdminGroup.{{ function }}(isLot, fixIt, '{{ entity }}', '{{ kind }}');
    {% endfor %}
    {% endfor %}
    SET sound = sound & ZVAdminGroup.VerifySnOrphans(isLot, fixIt);
    SET sound = sound & ZVAdminGroup.VerifySnQuantity(isLot, fixIt);

    {{ log("'Ending Verify/Rebuild for ' || " ~ label ~ " || ' Numbers Rules'") }}
    RETURN sound;
{{ log_errors('VerifySerialLotNumberRules') }}
END;
go
{{ grant_execute('VerifySerialLotNumberRules', 'ZVUserGroup') }}
