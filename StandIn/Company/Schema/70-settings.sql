-- The rows that even an empty company file has.

INSERT INTO ZVAdminGroup.cf_sysinfo (sysinfo_name, sysinfo_value) VALUES
    -- The host's stamps and upgrade mark.
    ('SchemaVersion',              '0.0'),
    ('DataVersion',                '2000'),
    ('UpgradeMark',                '0'),
    -- What the metadata file reports.
    ('DBVersion',                  'V16.0D R1'),
    ('DBMajorVersion',             '16'),
    ('DBReleaseNumber',            '1'),
    ('DBFlavorNumber',             '0'),
    ('DBZVSchemaVersion',          '0'),
    ('DBIncrementalSchemaVersion', '0'),
    ('CompanyFileName',            ''),
    -- Logins: mode 2 is a file that nobody has open.
    ('DBUserMode',                 '2'),
    ('UserCount',                  '0'),
    ('CurrentUserCount',           '-1'),
    ('UserSessionCount',           '0'),
    -- The last record numbers handed out.
    ('NextRecNum',                 '0'),
    ('NextInventoryRecNum',        '0')
go

INSERT INTO ZVAdminGroup.db_semaphore (holder) VALUES (NULL)
go
