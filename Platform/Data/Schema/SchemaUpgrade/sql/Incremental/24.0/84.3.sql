{# Whether a bill line counts in box 4. #}
ALTER TABLE ZVAdminGroup.abmc_bill_lineitem ADD include_in_box4_bool BIT NOT NULL DEFAULT 0;
go
