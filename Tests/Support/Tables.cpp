/*
 * Inserts rows while inventing values for columns that the caller left out, and empties the
 * server's effects to read its messages. Both insert functions differ only in the condition that
 * picks the columns to fill.
 */
#include "Tests/Support/Tables.h"

#include <utility>

namespace Testing {
namespace {

// The query gives "column|literal" with a literal made from the column's number. For number 7 that
// is 1 for a bit, '1907-01-01' for a date or timestamp and '7' for the rest.
void InsertFilling(Company& company, const std::string& table, ColumnValues values, const std::string& condition) {
    const Texts fillers = company.Rows(R"(
        SELECT cname, CASE WHEN coltype = 'bit' THEN STRING(MOD(colno, 2))
                           WHEN coltype IN ('date', 'timestamp') THEN STRING('''', 1900 + colno, '-01-01''')
                           ELSE STRING('''', colno, '''') END
          FROM SYS.SYSCOLUMNS
         WHERE tname = ')" + table + "' AND " +
                                       condition);
    for (const std::string& filler : fillers)
        values.emplace(filler.substr(0, filler.find('|')), filler.substr(filler.find('|') + 1));

    std::string columns, literals;
    for (const auto& [column, literal] : values) {
        columns += ", " + column;
        literals += ", " + literal;
    }
    // substr(2) strips the leading ", ", which needs at least one column.
    company.Execute("INSERT INTO " + table + " (" + columns.substr(2) + ") VALUES (" + literals.substr(2) + ")");
}

} // namespace

void Insert(Company& company, const std::string& table, ColumnValues values) {
    InsertFilling(company, table, std::move(values), "nulls = 'N' AND default_value IS NULL");
}

void InsertDistinct(Company& company, const std::string& table, ColumnValues values) {
    InsertFilling(company, table, std::move(values), "1 = 1");
}

Texts TakeMessages(Company& company) {
    Texts messages;
    // Empties the whole list, so effects of other kinds are lost too.
    for (const StandIn::Sql::Effect& effect : std::exchange(company.Database().Effects(), {})) {
        if (effect.kind == "message")
            messages.push_back(effect.operands.at(0));
    }
    return messages;
}

} // namespace Testing
