// The names that an expression can use: the aliases and tables of its own query and of the queries around it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "StandIn/Server/Query/Aggregates.h"
#include "StandIn/Server/Query/Environment.h"

namespace StandIn::Sql {

// An item of a FROM clause.
struct Source {
    std::string name; // its correlation name
    std::vector<ResultColumn> columns;
    std::function<TermPtr(std::size_t position)> read;
    std::string sqlName{};
    TablePtr table{};
    bool isRecursive = false; // the common table that is being defined
};

struct Alias {
    std::string name;
    TermPtr value; // null until its select item has been bound
};

struct Scope {
    explicit Scope(const Scope* enclosing = nullptr) : outer(enclosing), level(enclosing ? enclosing->level + 1 : 0) {}

    // These look in this scope alone, and give null if it has no such name.
    TermPtr FindAlias(std::string_view name) const;
    TermPtr FindColumn(const Ast::Name& name) const; // throws -144, or -143 if the named table lacks it
    const Source* FindSource(std::string_view name) const;

    [[noreturn]] void ThrowUnknown(const Ast::Name& name) const;

    const Scope* outer;
    int level;
    std::vector<Source> sources;
    std::size_t firstVisible = 0; // an ON clause sees only its join, and a table sees others only under LATERAL
    std::size_t joinedTables = 0;
    std::vector<Alias> aliases;
    std::string_view aliasBeingDefined;
    mutable std::vector<SortKey> listOrder; // of the first ordered LIST bound here
};

std::vector<ResultColumn> ColumnsOf(const Table& table);

// The position of a column that a statement names. Throws -143.
std::size_t PositionIn(const Table& table, std::string_view column);

} // namespace StandIn::Sql
