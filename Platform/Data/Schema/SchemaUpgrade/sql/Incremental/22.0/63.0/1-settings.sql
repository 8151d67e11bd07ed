{# One schema for all countries: every file gets the columns and tables of the Canadian and UK versions. Their files
   have them already, so there the additions count as done. First the settings; a file without a locale is a US file. #}
{% for name, value in [('locale', '0'), ('system_trace_number', '1')] %}
IF NOT EXISTS (SELECT 1 FROM ZVAdminGroup.cf_sysinfo WHERE sysinfo_name = '{{ name }}') THEN
    INSERT INTO ZVAdminGroup.cf_sysinfo (sysinfo_name, sysinfo_value) VALUES ('{{ name }}', '{{ value }}');
END IF;
go
{% endfor %}
