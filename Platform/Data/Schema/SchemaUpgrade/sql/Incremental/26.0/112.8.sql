{# The task queue keeps one global tracker entry, and numbers its rows without sequences. #}
BEGIN
    DELETE FROM tq_global_qmt WHERE global_qmt_id < (SELECT MAX(global_qmt_id) FROM tq_global_qmt);

    {% for table, key, when_empty in [('tq_task_queue', 'task_id', 100), ('tq_qmt_tracker', 'qmt_id', 50)] %}
    ALTER TABLE ZVAdminGroup.{{ table }} ALTER {{ key }} DROP DEFAULT;
    ALTER TABLE ZVAdminGroup.{{ table }} ALTER {{ key }} DEFAULT AUTOINCREMENT;
    CALL sa_reset_identity('{{ table }}', 'ZVAdminGroup',
        (SELECT IFNULL(MAX({{ key }}), {{ when_empty }}, MAX({{ key }})) FROM ZVAdminGroup.{{ table }}));

    {% endfor %}
    {# A run interrupted between the drops comes back to find one sequence gone; the handler would end the block there. #}
    {% for sequence in ['taskIDSequence', 'qmtIDSequence'] %}
    IF EXISTS (SELECT 1
                 FROM SYS.SYSSEQUENCE s
                 JOIN SYS.SYSUSER u ON u.user_id = s.owner
                WHERE u.user_name = 'ZVAdminGroup' AND s.sequence_name = '{{ sequence }}') THEN
        DROP SEQUENCE ZVAdminGroup.{{ sequence }};
    END IF;
    {% endfor %}
EXCEPTION
    WHEN OTHERS THEN
END;
go
