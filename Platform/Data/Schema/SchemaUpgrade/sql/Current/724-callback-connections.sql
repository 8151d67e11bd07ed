{# Statements 724 and 725: which client to tell when the server has work for one. #}
CREATE OR REPLACE FUNCTION ZVAdminGroup.CheckConnectionForCallback(IN connId INTEGER)
RETURNS BIT
NOT DETERMINISTIC
BEGIN
    DECLARE v_app_info LONG VARCHAR;
    DECLARE v_position INTEGER;

    SELECT p.Value
      INTO v_app_info
      FROM sa_conn_properties(connId) AS p
     WHERE p.Number = connId
       AND p.PropName = 'AppInfo';
    SET v_position = LOCATE(v_app_info, 'APPINFO=');
    IF v_position > 0 AND SUBSTR(v_app_info, v_position + 8) = 'MSG_CALLBACK' THEN
        RETURN 1;
    END IF;
    RETURN 0;
END
go

CREATE OR REPLACE FUNCTION ZVAdminGroup.GetConnectionIdWithMsgCallback()
RETURNS INTEGER
NOT DETERMINISTIC
BEGIN
    -- A client on the server's own machine wins over one on the network.
    FOR each_client AS client_cursor CURSOR FOR
        SELECT c.Number AS v_connection
          FROM sa_conn_info() AS c
         WHERE LEFT(c.Name, 6) = 'ZVConn'
         ORDER BY CASE WHEN c.CommLink = 'local' THEN 0 ELSE 1 END, c.Number
    DO
        IF ZVAdminGroup.CheckConnectionForCallback(v_connection) = 1 THEN
            RETURN v_connection;
        END IF;
    END FOR;
    RETURN -1;
END
go
