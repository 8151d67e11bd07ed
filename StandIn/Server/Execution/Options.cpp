// Which options may be set. A setting that would change a statement's result is either followed or refused.
#include "StandIn/Server/Execution/Server.h"

#include <algorithm>

namespace StandIn::Sql {
namespace {

// Followed, or about nothing but locks and timing.
constexpr std::string_view kFreeOptions[] = {
    "allow_snapshot_isolation", "blocking", "isolation_level",    "login_procedure",
    "max_recursive_iterations", "priority", "remote_idle_timeout"};

// Each with the one value that describes this server. A connection may set the formats for itself.
constexpr std::pair<std::string_view, std::string_view> kFixedOptions[] = {
    {"allow_nulls_by_default", "On"}, {"ansinull", "On"},
    {"date_format", "YYYY-MM-DD"},    {"date_order", "YMD"},
    {"divide_by_zero_error", "On"},   {"first_day_of_week", "7"},
    {"on_tsql_error", "Stop"},        {"quoted_identifier", "On"},
    {"reserved_keywords", ""},        {"string_rtruncation", "On"},
    {"time_format", "HH:NN:SS.SSS"},  {"timestamp_format", "YYYY-MM-DD HH:NN:SS.SSS"},
    {"wait_for_commit", "Off"},
};

bool IsFormat(std::string_view name) {
    return name == "date_format" || name == "timestamp_format";
}

} // namespace

void Session::CheckOption(const Ast::SetOption& option) const {
    const std::string name = FoldName(option.name);
    if (std::ranges::count(kFreeOptions, name) > 0 || (option.temporary && IsFormat(name)))
        return;
    for (const auto& [fixed, value] : kFixedOptions) {
        if (fixed != name)
            continue;
        if (option.value && !SameName(*option.value, value))
            throw Error(kNotImplemented, "Changing option '" + option.name + "' is not implemented");
        return;
    }
    // Any other is the user's own, and comes into being by a setting for PUBLIC.
    if (!SameName(option.user, "PUBLIC") && !server->catalog->Option(kPublicUser, name))
        throw Error(kUnknownOption, "Invalid option '" + option.name + "' -- no PUBLIC setting exists");
}

void Session::SetTemporaryOption(const std::string& name, const std::optional<std::string>& value) {
    if (value)
        temporaryOptions[name] = *value;
    else
        temporaryOptions.erase(name);
    const DateFormats defaults;
    dateFormats = {Property("date_format").value_or(defaults.date),
                   Property("timestamp_format").value_or(defaults.timestamp)};
}

} // namespace StandIn::Sql
