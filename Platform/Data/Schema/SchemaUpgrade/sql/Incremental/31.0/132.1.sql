{# The account of an online-banking transaction. #}
ALTER TABLE ZVAdminGroup.abmc_online_banking_txn
    ADD user_account_id INTEGER NULL DEFAULT NULL,
    ADD FOREIGN KEY fkey_user_account_id (user_account_id)
        REFERENCES ZVAdminGroup.abmc_account_user (account_id) CHECK ON COMMIT;
go
