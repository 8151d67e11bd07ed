#include "BackupPassword.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace BackupPassword {

const char* Get() {
    constexpr std::size_t kLength = 11;
    const char* setting = std::getenv("ZV_BACKUP_PASSWORD");
    if (setting == nullptr)
        return nullptr;
    const std::string_view password(setting);
    const bool printable = std::ranges::all_of(password, [](char c) { return c >= ' ' && c <= '~'; });
    return password.size() == kLength && printable ? setting : nullptr;
}

Util::Status Check() {
    if (Get() != nullptr)
        return Util::Status::GetSucceeded();
    return {Util::Status::GetFailed().GetStatusCode(),
            "ZV_BACKUP_PASSWORD must be set to the backup login's password, 11 printable characters."};
}

} // namespace BackupPassword
