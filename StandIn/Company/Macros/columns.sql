{# Column groups that several tables of the baseline share. Every group ends with a comma. #}

{% macro row_stamps() -%}
    db_created_tms   TIMESTAMP NOT NULL DEFAULT CURRENT TIMESTAMP,
    db_modified_tms  TIMESTAMP NOT NULL DEFAULT CURRENT TIMESTAMP,
{%- endmacro %}

{# In some tables the stamps are still optional; the first release of steps tightens them. #}
{% macro optional_row_stamps() -%}
    db_created_tms   TIMESTAMP DEFAULT CURRENT TIMESTAMP,
    db_modified_tms  TIMESTAMP DEFAULT CURRENT TIMESTAMP,
{%- endmacro %}

{# The product's own stamps, in seconds since 1970. #}
{% macro record_stamps() -%}
    timestamp_tms     INTEGER,
    modtimestamp_tms  INTEGER,
{%- endmacro %}

{% macro list_entry() -%}
    is_hidden_bool          BIT NOT NULL DEFAULT 0,
    is_deleted_bool         BIT NOT NULL DEFAULT 0,
    is_delete_pending_bool  BIT NOT NULL DEFAULT 0,
    delete_count            INTEGER,
    {{ record_stamps() }}
{%- endmacro %}

{# A top-level entry has parent 0, so parent_id carries no foreign key. #}
{% macro hierarchy() -%}
    parent_id  INTEGER DEFAULT 0,
    sublevel   SMALLINT DEFAULT 0,
{%- endmacro %}

{% macro address() -%}
    address_line1  VARCHAR(42),
    address_line2  VARCHAR(42),
    address_line3  VARCHAR(42),
    address_line4  VARCHAR(42),
    address_line5  VARCHAR(42),
    city           VARCHAR(32),
    state          VARCHAR(22),
    postal_code    VARCHAR(14),
    country        VARCHAR(32),
{%- endmacro %}
