// A company file on the stand-in server, opened the way the product opens it.
#pragma once

#include "StandIn/Client/Client.h"
#include "StandIn/Host/FileManager.h"
#include "StandIn/Server/Database.h"

namespace StandIn {

// A company at schema version 0.0 with its sample rows. Throws if the server refuses one of its statements.
Sql::Database NewCompany();

// A value as text: NULL as "NULL", binary values in hexadecimal after "0x".
std::string Display(const Sql::Value& value);

// The administrator's connection, the client on it, and a file manager that keeps its stamps in cf_sysinfo.
class CompanyFile final : public FileManager {
public:
    // Throws std::runtime_error for a database that is no company file.
    explicit CompanyFile(Sql::Database& database);

    Util::Status Store(const std::string& name, const std::string& value) override;

    Sql::Connection connection;
    Client client;

private:
    std::string Load(const std::string& name);
};

} // namespace StandIn
