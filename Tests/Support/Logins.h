// Logging in to a company as the product's clients do, and what the server writes on their behalf.
#pragma once

#include "Tests/Support/Company.h"

#include <map>

namespace Testing {

struct Login {
    std::optional<StandIn::Sql::Connection> connection; // empty when refused
    int code = 0;
    std::string state;
    std::string message;

    // The login procedure's verdict on an admitted connection.
    std::string Status();
};

Login LogIn(StandIn::Sql::Database& database, const std::string& user, const std::string& password,
            const StandIn::Sql::Properties& properties);

// Gives the user a password first.
Login LogIn(Company& company, const std::string& user, const std::string& name, const std::string& appInfo = "PID=7;");

// A database and server whose names need escaping in a literal.
inline const std::string kDatabasePath = "C:\\new\\O'Neil.db";
void Serve(Company& company, bool network = true);

// Contents by path. Forgets them, but not the messages.
using Files = std::map<std::string, std::string>;
Files TakeFiles(StandIn::Sql::Database& database);

// The lines, each ended by CR LF.
std::string FileOf(const Texts& lines);

// Makes every effect of that kind fail with `code`.
void FailEffects(StandIn::Sql::Database& database, const std::string& kind, StandIn::Sql::Code code);

// Upgrades one company step by step, and hands `check` a copy after each of the steps, named in running order.
void AfterEach(const Texts& steps, const std::function<void(Company&, SchemaVersion)>& check);

} // namespace Testing
