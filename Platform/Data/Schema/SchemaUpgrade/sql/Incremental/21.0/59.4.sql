{# Drops the PIN-reset columns where a file still has them under their first names. #}
{% for column in ['reset_pin_key', 'reset_pin_key_tms'] %}
BEGIN
    DECLARE SQLE_COLUMN_NOT_FOUND EXCEPTION FOR SQLSTATE '52003';
    ALTER TABLE abmc_key_permissions DROP {{ column }};
EXCEPTION
    WHEN SQLE_COLUMN_NOT_FOUND THEN
END;
{% endfor %}
go
