{# The list identifier of sites and item sites; both of their identifiers become unique. #}
{% set keys = {'abmc_site': 'site_id', 'abmc_item_site': 'item_site_id'} %}

{# Existing rows get what GenerateListId gives; the file's own version of it does not know these lists yet.
   An interrupted attempt may have left the column nullable. #}
{% for table, key in keys.items() %}
BEGIN
    IF NOT EXISTS (SELECT 1 FROM SYS.SYSCOLUMNS
                    WHERE creator = 'ZVAdminGroup' AND tname = '{{ table }}' AND cname = 'list_ident') THEN
        ALTER TABLE ZVAdminGroup.{{ table }} ADD list_ident VARCHAR(65) NULL;
    END IF;
    IF EXISTS (SELECT 1 FROM SYS.SYSCOLUMNS
                WHERE creator = 'ZVAdminGroup' AND tname = '{{ table }}' AND cname = 'list_ident' AND nulls = 'Y') THEN
        UPDATE ZVAdminGroup.{{ table }}
           SET list_ident = STRING(UPPER(RIGHT(INTTOHEX(CAST({{ key }} AS BIGINT) | 2147483648), 8)),
                                   '-',
                                   COALESCE(timestamp_tms, 0))
         WHERE list_ident IS NULL;
        ALTER TABLE ZVAdminGroup.{{ table }} ALTER list_ident VARCHAR(65) NOT NULL;
    END IF;
END;
go
{% endfor %}

{% for table in keys %}
ALTER TABLE ZVAdminGroup.{{ table }} ADD UNIQUE (list_ident);
go
{% endfor %}

{% for table in keys %}
CREATE UNIQUE INDEX idx_unique_{{ table }}_external_ident ON ZVAdminGroup.{{ table }} (external_ident ASC);
go
{% endfor %}
