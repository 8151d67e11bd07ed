{# One statement: a block that executes each line of the call block, an SQL expression over quotedUser, for every user
   who is a direct member of a group, and not yet of the group `unless_in`.
   Released steps use this macro, so its output must never change. #}

{% macro for_each_user(group, unless_in=none) %}
BEGIN
    DECLARE stmt CHAR(256);

    FOR members AS memberCursor NO SCROLL CURSOR FOR
        SELECT DISTINCT '"' || REPLACE(u.user_name, '"', '""') || '"' AS quotedUser
          FROM sys.sysuserperm u
          JOIN sys.sysgroups g ON g.member_name = u.user_name
         WHERE u.user_group = 'N' AND g.group_name = '{{ group }}'
{% if unless_in %}
           AND u.user_name NOT IN (SELECT member_name FROM sys.sysgroups WHERE group_name = '{{ unless_in }}')
{% endif %}
           FOR READ ONLY
    DO
{% for statement in caller().strip().splitlines() %}
        SET stmt = {{ statement | trim }};
        EXECUTE IMMEDIATE WITH ESCAPES OFF stmt;
{% endfor %}
    END FOR;
EXCEPTION
    WHEN OTHERS THEN
        MESSAGE 'EXCEPTION: Exception occurred when executing ', stmt, '(', SQLSTATE, ').';
        RESIGNAL;
END;
go
{% endmacro %}
