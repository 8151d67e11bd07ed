{# More room for vendors' bank details. #}
ALTER TABLE ZVAdminGroup.abmc_vendor_bank_account ALTER bank_routing_num VARCHAR(513);
go
ALTER TABLE ZVAdminGroup.abmc_vendor_bank_account ALTER bank_account_num VARCHAR(513);
go
