#include "StandIn/Server/Execution/SystemProcedures.h"

#include "StandIn/Server/Syntax/Parser.h"

#include <algorithm>

namespace StandIn::Sql {
namespace {

using Rows = std::vector<Row>;

Rows SplitList(Session&, const Row& parameters) {
    const std::string text = parameters[0].ToText();
    const std::string delimiter = parameters[1].ToText();
    const auto longest = static_cast<std::size_t>(parameters[2].ToInteger());
    Rows rows;
    for (std::size_t begin = 0; !text.empty() && begin <= text.size();) {
        const std::size_t end = delimiter.empty() ? text.size() : std::min(text.find(delimiter, begin), text.size());
        const std::size_t length = longest > 0 ? std::min(end - begin, longest) : end - begin;
        rows.push_back({Value::Integer(std::ssize(rows) + 1), Value::Text(text.substr(begin, length))});
        begin = end + std::max<std::size_t>(delimiter.size(), 1);
    }
    return rows;
}

std::vector<Session*> Chosen(const Server& server, const Value& number) {
    std::vector<Session*> sessions = server.sessions;
    if (!number.IsNull())
        std::erase_if(sessions, [&](const Session* session) { return session->number != number.ToInteger(); });
    return sessions;
}

Rows ConnectionInfo(Session& caller, const Row& parameters) {
    Rows rows;
    for (const Session* session : Chosen(*caller.server, parameters[0])) {
        Row& row = rows.emplace_back();
        for (const char* name : {"Number", "Name", "UserID", "LastReqTime", "CommLink", "NodeAddress"})
            row.push_back(Value::Text(session->properties.at(name)));
    }
    return rows;
}

Rows ConnectionProperties(Session& caller, const Row& parameters) {
    Rows rows;
    for (const Session* session : Chosen(*caller.server, parameters[0]))
        for (const auto& [name, value] : session->properties)
            rows.push_back({Value::Integer(session->number), Value::Text(name), Value::Text(value)});
    return rows;
}

Rows Locks(Session& caller, const Row& parameters) {
    const auto matches = [](const Value& wanted, const std::string& name) {
        return wanted.IsNull() || SameName(wanted.ToText(), name);
    };
    Rows rows;
    for (const Session* session : Chosen(*caller.server, parameters[0])) {
        for (const auto& [name, table] : session->heldLocks) {
            if (matches(parameters[1], caller.server->catalog->GetUser(table->owner)->name) &&
                matches(parameters[2], name))
                rows.push_back({Value::Integer(session->number), Value::Text(name), Value::Text("Connection"),
                                Value::Text("Exclusive")});
        }
    }
    return rows;
}

// Knows only queries on one table.
Rows DescribeQuery(Session& caller, const Row& parameters) {
    constexpr std::int64_t kFirstTemporaryId = 0xFFF00000;
    const Ast::QueryPtr query = ParseQuery(parameters[0].ToText());
    const auto* select = std::get_if<Ast::Select>(&query->body);
    const auto* from =
        select && select->from.size() == 1 ? std::get_if<Ast::NamedTable>(&select->from[0]->node) : nullptr;
    if (!from)
        throw Error(kInvalidExpression, "sa_describe_query needs a query on one table");
    const auto temporary = caller.temporaryTables.find(from->table.name);
    const std::int64_t id =
        temporary != caller.temporaryTables.end()
            ? kFirstTemporaryId + temporary->second->id
            : caller.server->catalog->GetTable(from->table.owner, from->table.name, caller.user)->id;
    return Rows(select->items.size(), {Value::Integer(id)});
}

Rows Validate(Session& caller, const Row&) {
    caller.server->Record({"sa_validate", {}, {}, {}});
    return {{Value::Text("No error detected")}};
}

Rows WriteFile(Session& caller, const Row& parameters) {
    caller.server->Record({"xp_write_file", {parameters[0].ToText(), parameters[1].ToText()}, {}, {}});
    return {};
}

Rows ResetIdentity(Session& caller, const Row& parameters) {
    Catalog& catalog = *caller.server->catalog;
    const TablePtr table = catalog.GetTable(parameters[1].ToText(), parameters[0].ToText(), caller.user);
    const auto column = std::ranges::find(table->columns, DefaultKind::AutoIncrement, &Column::defaultKind);
    if (column == table->columns.end() || parameters[2].IsNull() || parameters[2].ToInteger() < 0)
        throw Error(kInvalidExpression, "sa_reset_identity needs an AUTOINCREMENT column and a value of 0 or more");
    catalog.SetIdentity(*table, *column, parameters[2].ToInteger());
    caller.Commit();
    return {};
}

} // namespace

const SystemProcedure* FindSystemProcedure(std::string_view name) {
    static const auto procedures = [] {
        NameMap<SystemProcedure> all;
        const auto add = [&](const std::string& procedure, const char* signature, decltype(SystemProcedure::run) run) {
            all[procedure] = {ParseRoutine("CREATE PROCEDURE " + procedure + signature + " BEGIN END"), run};
        };
        add("sa_split_list",
            "(IN str LONG VARCHAR, IN delim CHAR(10) DEFAULT ',', IN maxlen INT DEFAULT 0)"
            " RESULT (line_num INT, row_value LONG VARCHAR)",
            SplitList);
        add("sa_conn_info",
            "(IN connidparm INT DEFAULT NULL) RESULT (Number INT, Name LONG VARCHAR, Userid VARCHAR(255),"
            " LastReqTime VARCHAR(255), CommLink VARCHAR(255), NodeAddr VARCHAR(255))",
            ConnectionInfo);
        add("sa_conn_properties",
            "(IN connidparm INT DEFAULT NULL) RESULT (Number INT, PropName VARCHAR(255), Value LONG VARCHAR)",
            ConnectionProperties);
        add("sa_locks",
            "(IN connection INT DEFAULT NULL, IN creator CHAR(128) DEFAULT NULL, IN tbl_name CHAR(128) DEFAULT NULL)"
            " RESULT (conn_id INT, table_name CHAR(128), lock_duration CHAR(11), lock_type CHAR(9))",
            Locks);
        add("sa_describe_query", "(IN query LONG VARCHAR) RESULT (base_table_id UNSIGNED INT)", DescribeQuery);
        add("sa_validate",
            "(IN tbl_name CHAR(128) DEFAULT NULL, IN owner_name CHAR(128) DEFAULT NULL,"
            " IN check_type CHAR(10) DEFAULT NULL) RESULT (Messages CHAR(128))",
            Validate);
        add("sa_reset_identity", "(IN tbl_name CHAR(128), IN owner_name CHAR(128), IN new_identity BIGINT)",
            ResetIdentity);
        add("xp_write_file", "(IN filename LONG VARCHAR, IN file_contents LONG BINARY)", WriteFile);
        return all;
    }();
    const auto found = procedures.find(name);
    return found == procedures.end() ? nullptr : &found->second;
}

} // namespace StandIn::Sql
