{# The FIFO lots of each item. #}
{% from 'Macros/tables.sql' import add_foreign_key, comment_area %}

CREATE TABLE ZVAdminGroup.abmc_fifo_lot (
    item_id                INTEGER       NOT NULL,
    sequence_number        INTEGER       NOT NULL,
    quantity               NUMERIC(20,5) NOT NULL,
    unit_cost              NUMERIC(20,5) NOT NULL,
    acquisition_target_id  INTEGER       NULL,
    disbursement_target_id INTEGER       NULL,
    company_id             INTEGER       NULL,
    PRIMARY KEY (item_id, sequence_number)
);
go
{{ comment_area('abmc_fifo_lot', 'EDL') }}
GRANT SELECT, INSERT, DELETE, UPDATE ON ZVAdminGroup.abmc_fifo_lot TO ZVUserGroup;
go
{{ add_foreign_key('abmc_fifo_lot', 'item_id', 'abmc_item_user', not_null=true) }}
