{# The group that owns the advanced-reporting views. #}
GRANT CONNECT TO ZVAdvancedReportGroup;
go
GRANT GROUP TO ZVAdvancedReportGroup;
go

-- Administrators and users become members so that they may use the group's objects.
GRANT MEMBERSHIP IN GROUP ZVAdvancedReportGroup TO ZVAdminGroup;
go
GRANT MEMBERSHIP IN GROUP ZVAdvancedReportGroup TO ZVUserGroup;
go
