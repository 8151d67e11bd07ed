{# The procedures that hand out blocks of consecutive record numbers from the counters in cf_sysinfo. #}

{% for series in ['NextInventoryRecNum', 'NextRecNum'] %}
-- name: kGet{{ series }}
(OUT recNum integer, IN numRec integer DEFAULT 1)
BEGIN
    CALL GetNextRecNumImpl(recNum, numRec, '{{ series }}');
END
go
{% endfor %}

-- name: kGetNextRecNumImpl
(OUT recNum integer, IN numRec integer, IN typRec varchar(32))
BEGIN
    DECLARE INVALID_NUMREC EXCEPTION FOR SQLSTATE '99002';
    DECLARE INVALID_TYPREC EXCEPTION FOR SQLSTATE '99003';

    IF numRec IS NULL OR numRec < 1 THEN
        SIGNAL INVALID_NUMREC;
    END IF;
    IF typRec IS NULL OR typRec NOT IN ('NextRecNum', 'NextInventoryRecNum') THEN
        SIGNAL INVALID_TYPREC;
    END IF;

    -- The lock lasts until the caller's transaction ends, so no two connections get overlapping blocks.
    FOR l1 AS c1 CURSOR FOR
        SELECT CAST(sysinfo_value AS INTEGER) AS lastNum
          FROM cf_sysinfo WITH (XLOCK)
         WHERE sysinfo_name = typRec
           FOR UPDATE
    DO
        SET recNum = lastNum + 1;
        UPDATE cf_sysinfo SET sysinfo_value = lastNum + numRec WHERE CURRENT OF c1;
        MESSAGE 'Got recNum=', recNum, ', updated CF_SYSINFO with ', lastNum + numRec TO CLIENT DEBUG ONLY;
    END FOR;
EXCEPTION
    WHEN INVALID_NUMREC THEN
        MESSAGE 'Invalid numRec in GetNextRecNumImpl(): ', ISNULL(CAST(numRec AS VARCHAR(11)), 'NULL') TO CONSOLE;
        RESIGNAL;
    WHEN INVALID_TYPREC THEN
        MESSAGE 'Invalid typRec in GetNextRecNumImpl(): ', ISNULL(typRec, 'NULL') TO CONSOLE;
        RESIGNAL;
END
go
