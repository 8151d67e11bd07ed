{# Routines that steps install, one file per family. #}
