{# The customer and description of a lead; reminders get a time of day. #}
ALTER TABLE ZVAdminGroup.lm_lead ADD customer_id INTEGER NULL;
go
ALTER TABLE ZVAdminGroup.lm_lead ADD description VARCHAR(80) NULL;
go
ALTER TABLE ZVAdminGroup.lm_lead
    ADD CONSTRAINT fkey_customer_id FOREIGN KEY (customer_id)
    REFERENCES ZVAdminGroup.abmc_customer_user (customer_id) CHECK ON COMMIT;
go

ALTER TABLE ZVAdminGroup.abmc_todo MODIFY remind_date TIMESTAMP NULL;
go
