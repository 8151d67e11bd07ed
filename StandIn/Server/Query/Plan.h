// One statement on its way to SQLite: writes terms as SQL, and holds what that SQL refers to while it runs.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "StandIn/Server/Query/Environment.h"
#include "StandIn/Server/Query/Term.h"

namespace StandIn::Sql {

// A lowered query. Its columns are called c0, c1... in `sql`, which may have further ones for its own use.
struct Relation {
    std::string sql;
    std::vector<ResultColumn> columns;
    std::vector<std::size_t> unnamed{};                   // the columns that are expressions without an alias
    std::size_t joinedTables = 0;                         // that SQLite would merge into a query that reads this one
    std::vector<std::optional<std::string>> computedBy{}; // as Term::computedBy; nothing for what it computes itself
};

std::string ColumnAlias(std::size_t position);

// What `write` makes of each item, joined.
template <class Items, class Write>
std::string Joined(const Items& items, std::string_view separator, Write write) {
    std::string text;
    for (const auto& item : items)
        text.append(text.empty() ? "" : separator).append(write(item));
    return text;
}

class Plan {
public:
    // The SQL of a term. It holds no text of the statement: constants are parameters.
    std::string Sql(const TermPtr& term);

    std::string NewName(); // for a table or a common table

    // Makes the relation one of the common tables that head the statement, since SQLite's parser cannot nest deeply,
    // and leaves the name of that table as its `sql`.
    void Hoist(Relation& relation, const std::string& name);
    void Materialize(const std::string& name); // keeps SQLite from merging a hoisted table into its readers
    std::string Statement(const std::string& select) const;

    std::map<ObjectId, Relation>& Views() { return m_views; } // those hoisted so far

    const Row& Parameters() const { return m_parameters; }
    const Term& Callback(std::size_t number) const { return *m_callbacks[number]; }

    // SQLite has no lateral join, so the rows of one are kept here and SQLite joins their numbers.
    std::int64_t Keep(Row row);
    const Row& Kept(std::int64_t number) const { return m_kept[static_cast<std::size_t>(number)]; }

private:
    std::string Uncollated(const TermPtr& term);
    std::string Spelled(const TermPtr& term);
    std::string Register(const TermPtr& term);
    void AppendInputs(const Term& term, std::string& sql);

    int m_names = 0;
    std::vector<std::pair<std::string, std::string>> m_commonTables; // name and SQL
    std::set<std::string> m_materialized;
    std::map<ObjectId, Relation> m_views;
    Row m_parameters;
    Terms m_callbacks;
    std::vector<Row> m_kept;
};

} // namespace StandIn::Sql
