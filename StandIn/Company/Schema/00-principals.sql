-- The groups and logins that every company file has.

GRANT CONNECT TO ZVAdminGroup
go
GRANT GROUP TO ZVAdminGroup
go
GRANT DBA TO ZVAdminGroup
go

-- The administrator, who runs the upgrade, names the schema's objects without their owner.
GRANT MEMBERSHIP IN GROUP ZVAdminGroup TO DBA
go

GRANT CONNECT TO ZVUserGroup
go
GRANT GROUP TO ZVUserGroup
go

-- No password is built in: whoever wants to log in under this name grants one first.
GRANT CONNECT TO metadata_user
go
