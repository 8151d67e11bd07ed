{# Statement 93: the members of ZVReportGroup lose their own rights on tables and views; 229 to 642 grant today's. #}
{% from 'Macros/routines.sql' import quoted %}
BEGIN
    DECLARE execStr LONG VARCHAR;

    FOR grants AS grantCursor INSENSITIVE CURSOR FOR
        SELECT o.user_name AS ownerName,
               t.table_name AS tableName,
               g.user_name AS granteeName,
               {# G is a right that may be passed on. Rows that differ in their grantor make one revocation. #}
               {% for right in ['SELECT', 'INSERT', 'DELETE', 'UPDATE'] %}
               {{ '|| ' if not loop.first -}}
               MAX(IF p.{{ right | lower }}auth IN ('Y', 'G') THEN ', {{ right }}' ELSE '' ENDIF)
               {{- ' AS rights' if loop.last }}
               {% endfor %}
          FROM SYS.SYSTABLEPERM AS p
          JOIN SYS.SYSTAB AS t ON t.table_id = p.stable_id
          JOIN SYS.SYSUSER AS g ON g.user_id = p.grantee
          JOIN SYS.SYSUSER AS o ON o.user_id = t.creator
          JOIN SYS.SYSGROUPS AS m ON m.member_name = g.user_name
         WHERE m.group_name = 'ZVReportGroup'
         GROUP BY o.user_name, t.table_name, g.user_name
        FOR READ ONLY
    DO
        IF rights <> '' THEN
            SET execStr = 'REVOKE ' || SUBSTR(rights, 3)
                || ' ON ' || {{ quoted('ownerName') }} || '.' || {{ quoted('tableName') }}
                || ' FROM ' || {{ quoted('granteeName') }} || ';';
            EXECUTE IMMEDIATE execStr;
        END IF;
    END FOR;
EXCEPTION
    WHEN OTHERS THEN
        MESSAGE 'EXCEPTION: Exception occurred when executing ' || execStr || '(' || SQLSTATE || ').';
        RESIGNAL;
END;
go
