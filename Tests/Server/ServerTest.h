// An empty database and its administrator's connection, for the tests of the stand-in server.
#pragma once

#include "StandIn/Server/Database.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>

namespace StandIn::Sql {

// What a request gave, as one text: "SQLCODE -141" for an error, else the rows of its last result set as "1,a;2,NULL".
inline std::string Show(const Result& result) {
    if (result.Failed())
        return "SQLCODE " + std::to_string(result.code);
    if (result.resultSets.empty())
        return {};
    std::string text;
    const char* separator = "";
    for (const Row& row : result.resultSets.back().rows) {
        for (const Value& value : row) {
            text += separator + (value.IsNull() ? "NULL" : value.ToText());
            separator = ",";
        }
        separator = ";";
    }
    return text;
}

class ServerTest : public testing::Test {
protected:
    struct RowsCase {
        std::string_view sql;
        std::string_view rows; // as Show gives them
    };

    struct CodeCase {
        std::string_view sql;
        Code code;
    };

    // For statements that have to succeed.
    void Run(std::string_view sql) {
        const Result result = connection.Execute(sql);
        EXPECT_FALSE(result.Failed()) << sql << "\n" << result.code << ": " << result.message;
    }

    std::string Rows(std::string_view sql) { return Show(connection.Execute(sql)); }
    int CodeOf(std::string_view sql) { return connection.Execute(sql).code; }

    // Both run their cases in order, on the same connection.
    void ExpectRows(std::initializer_list<RowsCase> cases) {
        for (const auto& [sql, rows] : cases) {
            const Result result = connection.Execute(sql);
            EXPECT_EQ(Show(result), rows) << sql << "\n" << result.message;
        }
    }

    void ExpectCodes(std::initializer_list<CodeCase> cases) {
        for (const auto& [sql, code] : cases) {
            const Result result = connection.Execute(sql);
            EXPECT_EQ(result.code, code.number) << sql << "\n" << result.message;
        }
    }

    Database database = Database::Create();
    Connection connection = database.Connect();
};

} // namespace StandIn::Sql
