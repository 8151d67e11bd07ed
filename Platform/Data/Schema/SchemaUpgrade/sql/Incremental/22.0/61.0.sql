{# The markup of an item. #}
ALTER TABLE ZVAdminGroup.abmc_item_user
    ADD markup_amt    NUMERIC(20,5) NULL,
    ADD markup_pct    NUMERIC(20,5) NULL,
    ADD action_markup SMALLINT      NULL;
go
