// The password of the backup login: the environment variable ZV_BACKUP_PASSWORD, which has no default.
#pragma once

#include "Host/Database.h"

namespace BackupPassword {

// The step that creates the login.
constexpr SchemaVersion kNeededBy = MakeSchemaVersion(37, 4);

// Null unless the setting is eleven printable characters.
const char* Get();

// Fails, saying what is expected, when Get() is null.
Util::Status Check();

} // namespace BackupPassword
