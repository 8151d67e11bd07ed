-- The indexes that step 55.1 must carry over when it rebuilds these tables.

{% for column in ['memo', 'payroll_date', 'trans_num', 'transaction_date'] %}
CREATE INDEX idx_es_paycheck_header_{{ column }} ON ZVAdminGroup.es_paycheck_header ({{ column }})
go
{% endfor %}

{% for table in ['es_paycheck_lineitem', 'es_liability_adjust_lineitem'] %}
{% for column in ['doc_num', 'doc_num_numericpart', 'payroll_date', 'sibling_account_id', 'transaction_date'] %}
CREATE INDEX idx_{{ table }}_{{ column }} ON ZVAdminGroup.{{ table }} ({{ column }})
go
{% endfor %}
CREATE INDEX idx_{{ table }}_transaction_view ON ZVAdminGroup.{{ table }} (transaction_view_type)
go
{% endfor %}
