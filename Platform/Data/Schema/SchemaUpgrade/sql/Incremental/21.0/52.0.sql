{# Replaces the two item-site tables of release 17.0 by one. #}
{% from 'Macros/tables.sql' import add_foreign_key, comment_area, grant_table %}

{% for table in ['abmc_item_site_user', 'abmc_item_site_internal'] %}
BEGIN
    DECLARE SQLE_TABLE_NOT_FOUND EXCEPTION FOR SQLSTATE '42W33';
    DROP TABLE ZVAdminGroup.{{ table }};
EXCEPTION
    WHEN SQLE_TABLE_NOT_FOUND THEN
END;
go
{% endfor %}

CREATE TABLE ZVAdminGroup.abmc_item_site (
    item_site_id                           INTEGER       NOT NULL,
    site_id                                INTEGER       NOT NULL,
    item_id                                INTEGER       NOT NULL,
    qnty_on_hand                           NUMERIC(20,5) NULL,
    qnty_on_purchase_order                 NUMERIC(20,5) NULL,
    qnty_on_sales_order                    NUMERIC(20,5) NULL,
    qnty_on_pending_transfers              NUMERIC(20,5) NULL,
    qnty_to_be_built_by_pending_build_txns NUMERIC(20,5) NULL,
    qnty_required_by_pending_build_txns    NUMERIC(20,5) NULL,
    reorder_level                          NUMERIC(20,5) NULL,
    is_hidden_bool                         BIT           NOT NULL DEFAULT 0,
    is_deleted_bool                        BIT           NOT NULL DEFAULT 0,
    is_delete_pending_bool                 BIT           NOT NULL DEFAULT 0,
    item_site_abm_id                       VARCHAR(17)   NOT NULL,
    db_created_tms                         TIMESTAMP     NOT NULL,
    db_modified_tms                        TIMESTAMP     NOT NULL,
    timestamp_tms                          INTEGER       NULL,
    modtimestamp_tms                       INTEGER       NULL,
    company_id                             INTEGER       NULL,
    PRIMARY KEY (item_site_id)
);
go
{{ grant_table('abmc_item_site') }}
{{ comment_area('abmc_item_site', 'EDL') }}
{{ add_foreign_key('abmc_item_site', 'site_id', 'abmc_site') }}
{{ add_foreign_key('abmc_item_site', 'item_id', 'abmc_item_user') }}
