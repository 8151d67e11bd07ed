{# Sends {"subj":"...","body":"..."} to every other connection that has registered for messages. #}
CREATE OR REPLACE PROCEDURE ZVAdminGroup.MessageIPCClients(IN msgSubject VARCHAR(50), IN msgBody VARCHAR(1800))
BEGIN
    DECLARE v_text LONG VARCHAR;
    DECLARE v_control INTEGER;

    SET v_text = '{"subj":"' || REPLACE(REPLACE(msgSubject, '\\', '\\\\'), '"', '\\"') ||
                 '","body":"' || REPLACE(REPLACE(msgBody, '\\', '\\\\'), '"', '\\"') || '"}';
    -- JSON allows no control character in a string.
    SET v_control = 0;
    WHILE v_control < 32 LOOP
        SET v_text = REPLACE(v_text, CHAR(v_control), '\\u00' || RIGHT(INTTOHEX(v_control), 2));
        SET v_control = v_control + 1;
    END LOOP;
    -- From here on it is the inside of a string literal.
    SET v_text = REPLACE(REPLACE(v_text, '\\', '\\\\'), '''', '''''');

    FOR each_client AS client_cursor CURSOR FOR
        SELECT p.Number AS v_connection
        FROM sa_conn_properties() p
        WHERE p.PropName = 'UserAppInfo'
          AND p.Value LIKE '%ZV_IPC%'
          AND p.Number <> CONNECTION_PROPERTY('Number')
    DO
        EXECUTE IMMEDIATE 'MESSAGE ''' || v_text || ''' TO CLIENT FOR CONNECTION ' || v_connection || ' IMMEDIATE';
    END FOR;
EXCEPTION
    WHEN OTHERS THEN
        MESSAGE 'EXCEPTION: Exception occurred in MessageIPCClients(', SQLSTATE, ').' TO CONSOLE;
        RESIGNAL;
END
go
