// zvhost sql: runs the script on standard input.
#include "StandIn/Company/CompanyFile.h"
#include "StandIn/Tool/Commands.h"

#include <iostream>
#include <sstream>
#include <strings.h>
#include <utility>

namespace StandIn::Tool {
namespace {

bool IsSeparator(const std::string& line) {
    std::istringstream words(line);
    std::string word;
    return words >> word && strcasecmp(word.c_str(), "go") == 0 && !(words >> word);
}

bool IsBlankOrComment(const std::string& line) {
    const std::size_t start = line.find_first_not_of(" \t\r");
    return start == line.npos || line.compare(start, 2, "--") == 0 || line.compare(start, 2, "//") == 0;
}

// False at the end of the script.
bool ReadStatement(std::istream& script, std::string& statement) {
    statement.clear();
    for (std::string line; std::getline(script, line);) {
        if (IsSeparator(line) && !statement.empty())
            break;
        if (!IsSeparator(line) && (!statement.empty() || !IsBlankOrComment(line)))
            statement += line + '\n';
    }
    return !statement.empty();
}

template <class Cells, class Text>
void PrintLine(const Cells& cells, Text text) {
    const char* separator = "";
    for (const auto& cell : cells)
        std::cout << std::exchange(separator, "\t") << text(cell);
    std::cout << '\n';
}

void Print(const Sql::ResultSet& resultSet) {
    PrintLine(resultSet.columns, [](const auto& column) { return column.name; });
    for (const Sql::Row& row : resultSet.rows)
        PrintLine(row, Display);
}

} // namespace

int RunSql(const std::filesystem::path& file) {
    Sql::Database database = Load(file);
    CompanyFile company(database);

    Sql::Result result;
    for (std::string statement; !result.Failed() && ReadStatement(std::cin, statement);) {
        result = company.connection.Execute(statement);
        for (const Sql::ResultSet& resultSet : result.resultSets)
            Print(resultSet);
    }
    if (!result.Failed())
        result = company.connection.Commit();
    if (result.Failed()) {
        std::cerr << "SQLCODE " << result.code << " SQLSTATE " << result.state << ": " << result.message << '\n';
        company.connection.Rollback();
    }
    // Also after an error: what earlier statements committed stays, as on a server.
    if (database.WasWrittenTo())
        Replace(file, database);
    return result.Failed() ? 1 : 0;
}

} // namespace StandIn::Tool
