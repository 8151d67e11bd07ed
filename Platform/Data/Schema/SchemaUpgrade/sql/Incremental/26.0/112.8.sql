{# The task queue keeps one global tracker entry, and numbers its rows without sequences. #}
BEGIN
    DELETE FROM tq_global_qmt WHERE global_qmt_id < (SELECT MAX(global_qmt_id) FROM tq_global_qmt);

    {% for table, key, when_empty in [('tq_task_queue', 'task_id', 100), ('tq_qmt_tracker', 'qmt_id', 50)] %}
    ALTER TABLE ZVAdminGroup.{{ table }} ALTER {{ key }} DROP DEFAULT;
    ALTER TABLE ZVAdminGroup.{{ table }} ALTER {{ key }} DEFAULT AUTOINCREMENT;
    CALL sa_reset_identity('{{ table }}', 'ZVAdminGroup',
        (SELECT IFNULL(MAX({{ key }}), {{ when_empty }}, MAX({{ key }})) FROM ZVAdminGroup.{{ table }}));

    {% endfor %}
    DROP SEQUENCE ZVAdminGroup.taskIDSequence;
    DROP SEQUENCE ZVAdminGroup.qmtIDSequence;
EXCEPTION
    WHEN OTHERS THEN
END;
go
