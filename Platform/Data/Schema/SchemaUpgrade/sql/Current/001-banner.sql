{% from 'Macros/banners.sql' import banner, marker %}
{{ marker(banner('STORED PROCEDURES', 'PROCEDURES')) }}
