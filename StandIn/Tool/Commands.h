// The commands of zvhost. Each returns the exit code, or throws with a one-line reason.
#pragma once

#include "StandIn/Server/Database.h"

#include <filesystem>

namespace StandIn::Tool {

int New(const std::filesystem::path& file);
int Upgrade(const std::filesystem::path& file, const std::filesystem::path& log, const std::filesystem::path& trace);
int RunSql(const std::filesystem::path& file);

Sql::Database Load(const std::filesystem::path& file);

// Writes a copy beside the file and renames it, so that the file is never seen half-written.
void Replace(const std::filesystem::path& file, const Sql::Database& database);

} // namespace StandIn::Tool
