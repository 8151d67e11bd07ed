{# Drops the derived objects that must not survive an upgrade. #}
