#include "StandIn/Company/CompanyFile.h"

#include "Sql/Sample.h"
#include "Sql/Schema.h"

#include <charconv>
#include <stdexcept>

namespace StandIn {
namespace {

constexpr const char* kNoCompanyFile = "not a company file";

void RunScript(Sql::Connection& connection, std::span<const ::Sql::Text> script) {
    for (const ::Sql::Text& statement : script) {
        std::string text;
        for (const char* fragment : statement.fragments)
            text += fragment;
        if (const Sql::Result result = connection.Execute(text); result.code != 0)
            throw std::runtime_error("SQLCODE " + std::to_string(result.code) + " (" + result.message + ") in" + text);
    }
}

Sql::Result Forward(Sql::Connection& connection, const Call& call) {
    if (call.Executes()) {
        Sql::Row inputs;
        for (const auto& input : call.inputs)
            inputs.push_back(input ? Sql::Value::Text(*input) : Sql::Value());
        return connection.Execute(call.text, inputs);
    }
    switch (call.kind) {
    case CallKind::Prepare:
        return connection.Prepare(call.text);
    case CallKind::Commit:
        return connection.Commit();
    case CallKind::Rollback:
        return connection.Rollback();
    default:
        return {};
    }
}

Reply ReplyTo(const Sql::Result& result) {
    Reply reply{result.code, result.message};
    if (result.resultSets.empty())
        return reply;
    for (const Sql::Row& row : result.resultSets.front().rows) {
        TextRow& texts = reply.rows.emplace_back();
        for (const Sql::Value& value : row)
            texts.push_back(value.IsNull() ? std::nullopt : std::optional(value.ToText()));
    }
    return reply;
}

} // namespace

Sql::Database NewCompany() {
    Sql::Database database = Sql::Database::Create();
    Sql::Connection connection = database.Connect();
    RunScript(connection, ::Sql::kSchema);
    RunScript(connection, ::Sql::kSample);
    if (const Sql::Result result = connection.Commit(); result.Failed())
        throw std::runtime_error(result.message);
    return database;
}

std::string Display(const Sql::Value& value) {
    if (value.Kind() != Sql::ValueKind::Binary)
        return value.IsNull() ? "NULL" : value.ToText();
    std::string text = "0x";
    for (const unsigned char byte : value.Bytes())
        text += {"0123456789abcdef"[byte >> 4], "0123456789abcdef"[byte & 15]};
    return text;
}

CompanyFile::CompanyFile(Sql::Database& database)
    : FileManager(&client), connection(database.Connect()),
      client([this](const Call& call) { return ReplyTo(Forward(connection, call)); }) {
    const auto version = ParseVersion(Load("SchemaVersion"));
    const std::string data = Load("DataVersion");
    if (!version || std::from_chars(data.data(), data.data() + data.size(), dataVersion).ec != std::errc())
        throw std::runtime_error(kNoCompanyFile);
    schemaVersion = *version;
}

std::string CompanyFile::Load(const std::string& name) {
    const Reply reply = ReplyTo(connection.Execute(
        "SELECT sysinfo_value FROM ZVAdminGroup.cf_sysinfo WHERE sysinfo_name = ?", {Sql::Value::Text(name)}));
    if (reply.rows.size() != 1)
        throw std::runtime_error(kNoCompanyFile);
    return reply.rows[0][0].value_or("");
}

Util::Status CompanyFile::Store(const std::string& name, const std::string& value) {
    const Sql::Row values{Sql::Value::Text(value), Sql::Value::Text(name)};
    Sql::Result result =
        connection.Execute("UPDATE ZVAdminGroup.cf_sysinfo SET sysinfo_value = ? WHERE sysinfo_name = ?", values);
    if (result.code == Sql::kNoRow.number)
        result = connection.Execute("INSERT INTO ZVAdminGroup.cf_sysinfo (sysinfo_value, sysinfo_name) VALUES (?, ?)",
                                    values);
    return {result.code, result.message.c_str()};
}

} // namespace StandIn
