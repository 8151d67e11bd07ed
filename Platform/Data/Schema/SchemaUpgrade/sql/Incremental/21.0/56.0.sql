{# A placeholder. #}
-- This statement is a replacement for abmc_txn_note table creation
SELECT 1;
go
