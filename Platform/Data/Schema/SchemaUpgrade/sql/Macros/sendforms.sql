{# Shared by steps 97.2 and 100.0. These are released: the output must never change. #}

{# One statement: links a transaction header to the record of how its form was sent. #}
{% macro link_to_sendforms(table) %}
ALTER TABLE ZVAdminGroup.{{ table }}
    ADD transaction_sendforms_id INTEGER DEFAULT NULL,
    ADD FOREIGN KEY fkey_transaction_sendforms_id (transaction_sendforms_id)
        REFERENCES ZVAdminGroup.abmc_transaction_sendforms (transaction_sendforms_id) CHECK ON COMMIT;
go
{% endmacro %}
