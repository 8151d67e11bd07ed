#!/usr/bin/env bash
# zvhost as a user meets it, on the shared library. Arguments: zvhost, the library, a python3.
set -euo pipefail
zvhost=$1 library=$2 python=$3
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
trap 'echo "failed at line $LINENO" >&2; cat err >&2' ERR
cd "$folder"
export ZV_BACKUP_PASSWORD="it's\\\"Wq7 z"

refuses() {
    local code=0
    "$zvhost" "$@" >out 2>err || code=$?
    [ "$code" = 1 ]
}
sql() { "$zvhost" sql books.db <<<"$1"; }
lacks() { ! grep -q "$@"; }

# The library exports the factory and the engine's three entries, and nothing else.
[ "$(nm -DC --defined-only "$library" | cut -c20- | sed 's/(.*//' | LC_ALL=C sort -u | xargs)" = "CreateUpgradeEngine \
UpgradeEngine::InsertSyncPublicationUpdateMechanism UpgradeEngine::Upgrade UpgradeEngine::~UpgradeEngine" ]

"$zvhost" new books.db
cp books.db old.db
refuses new books.db
cmp books.db old.db

# What is no company file gets one line and is left alone.
echo "shopping list" >text
: >empty
"$python" -c "import sqlite3; sqlite3.connect('other.db').execute('create table t (c)')"
for file in text empty other.db missing; do
    before=$(cksum "$file" 2>&1 || true)
    for command in upgrade sql; do
        refuses "$command" "$file" </dev/null
        [ "$(wc -l <err)" = 1 ]
    done
    [ "$(cksum "$file" 2>&1 || true)" = "$before" ]
done

# A script is committed at its end, and rolled back at its first error.
sql $'CREATE TABLE notes (id INT, note VARCHAR(9))\ngo\nINSERT INTO notes VALUES (1, NULL)'
refuses sql books.db <<<$'INSERT INTO notes VALUES (2, NULL)\ngo\nSELECT nope FROM notes\ngo\nDROP TABLE notes'
grep -q '^SQLCODE -143 .*52003.*nope' err

# A script that only reads does not replace the file, which an upgrade may be replacing at that moment.
ln books.db same.db
[ "$(sql $'SELECT id, note FROM notes\ngo\n-- the end')" = $'id\tnote\n1\tNULL' ]
[ books.db -ef same.db ]

# A failure names the step, the statement and the error, and changes nothing.
sql "UPDATE cf_sysinfo SET sysinfo_value = 'nobody' WHERE sysinfo_name = 'ZvTableOwner'
go
IF NOT EXISTS (SELECT 1 FROM cf_sysinfo WHERE sysinfo_name = 'ZvTableOwner') THEN
    INSERT INTO cf_sysinfo (sysinfo_name, sysinfo_value) VALUES ('ZvTableOwner', 'nobody');
END IF"
cp books.db broken.db
refuses upgrade books.db
grep -q 'DBSQLSchemaUpgradeToFirst160' err
grep -q 'statement: create table nobody.abmc_audit_header' err
grep -q 'SQLCODE -140' err
cmp books.db broken.db

cp old.db books.db
ZV_BACKUP_PASSWORD='' refuses upgrade books.db
grep -q ZV_BACKUP_PASSWORD err
refuses upgrade books.db --log books.db
cmp books.db old.db

# Killed part-way: with its trace going to a pipe that is no longer read, it cannot have finished.
mkfifo pipe
"$zvhost" upgrade books.db --trace pipe &
exec 3<pipe
head -c 300000 <&3 >/dev/null
kill -KILL $!
wait $! || true
exec 3<&-
cmp books.db old.db

"$zvhost" upgrade books.db --log log --trace trace >out
grep -q '^Upgraded books.db from 0.0 to 146.25: 418 steps, ' out
[ "$(sql "SELECT sysinfo_value FROM cf_sysinfo WHERE sysinfo_name IN ('DataVersion', 'SchemaVersion', 'UpgradeMark')
          ORDER BY sysinfo_name" | xargs)" = "sysinfo_value 3401 146.25 0" ]
grep -q 'S2S 160.0.1: Starting update process' log
lacks -a Wq7 log trace books.db
"$python" - <<'END'
import json
lines = [json.loads(line) for line in open("trace")]
assert all(list(line) == ["step", "sql", "code"] for line in lines)
assert sum(line["step"] == "DBSQLSchemaUpgrade_ZV_PostUpgrade_Create" for line in lines) == 927
assert f" {len(lines)} statements" in open("out").read()
END
