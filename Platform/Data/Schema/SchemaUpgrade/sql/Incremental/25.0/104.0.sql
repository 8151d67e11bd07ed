{# The disconnection handler tells the other clients which connection has ended. #}
{% from 'Routines/SessionCleanup.sql' import disconnection_handler %}
-- Cleans up after a user's last connection, above all one that ended abnormally. Where the handler does not run at
-- all, as after a server crash, LoginProc does the same at a later login. The instant messenger needs the message.
ALTER EVENT ZVAdminGroup.HandleDisconnectionEvent
TYPE DISCONNECT
HANDLER
{{ disconnection_handler((104, 0)) }}
go
