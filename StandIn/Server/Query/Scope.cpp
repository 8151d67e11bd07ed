// Looks up aliases, columns and correlation names.
#include "StandIn/Server/Query/Scope.h"

#include <algorithm>

#include "StandIn/Server/Error.h"

namespace StandIn::Sql {
namespace {

std::string Describe(const Source& source) {
    if (!source.table || SameName(source.table->name, source.name))
        return "'" + source.name + "'";
    return "'" + source.table->name + "' (" + source.name + ")";
}

Error UnknownColumn(std::string_view column, const std::string& tables) {
    return {kUnknownColumn, "Column '" + std::string(column) + "' not found" + (tables.empty() ? "" : " in " + tables)};
}

} // namespace

TermPtr Scope::FindAlias(std::string_view name) const {
    if (SameName(name, aliasBeingDefined))
        return nullptr;
    for (const Alias& alias : aliases) {
        if (!SameName(alias.name, name))
            continue;
        if (!alias.value)
            throw Error(kAliasNotYetDefined,
                        "Definition for alias '" + alias.name +
                            "' must appear before its first reference; qualify a column of that name");
        return alias.value;
    }
    return nullptr;
}

const Source* Scope::FindSource(std::string_view name) const {
    for (std::size_t i = firstVisible; i < sources.size(); ++i) {
        if (SameName(sources[i].name, name))
            return &sources[i];
    }
    return nullptr;
}

TermPtr Scope::FindColumn(const Ast::Name& name) const {
    TermPtr found;
    const auto lookIn = [&](const Source& source) {
        for (std::size_t i = 0; i < source.columns.size(); ++i) {
            const std::string& column = source.columns[i].name;
            if (column.size() != name.name.size() || !SameName(column, name.name))
                continue;
            if (found)
                throw Error(kAmbiguousColumn, "Column '" + name.name + "' found in more than one table");
            found = source.read(i);
        }
    };
    if (name.table.empty()) {
        std::for_each(sources.begin() + static_cast<std::ptrdiff_t>(firstVisible), sources.end(), lookIn);
    } else if (const Source* source = FindSource(name.table)) {
        lookIn(*source);
        if (!found)
            throw UnknownColumn(name.name, Describe(*source));
    }
    return found;
}

void Scope::ThrowUnknown(const Ast::Name& name) const {
    std::string tables;
    for (const Scope* scope = this; scope; scope = scope->outer) {
        for (std::size_t i = 0; i < scope->sources.size(); ++i) {
            if (SameName(scope->sources[i].name, name.table))
                throw Error(kIllegalCorrelation, "Illegal reference to correlation name '" + name.table + "'");
            if (i >= scope->firstVisible)
                tables += (tables.empty() ? "" : ", ") + Describe(scope->sources[i]);
        }
    }
    if (!name.table.empty())
        throw Error(kUnknownCorrelation, "Correlation name '" + name.table + "' not found");
    throw UnknownColumn(name.name, tables);
}

std::vector<ResultColumn> ColumnsOf(const Table& table) {
    std::vector<ResultColumn> columns;
    columns.reserve(table.columns.size());
    for (const Column& column : table.columns)
        columns.push_back({column.name, column.type});
    return columns;
}

std::size_t PositionIn(const Table& table, std::string_view column) {
    if (const auto position = table.FindColumn(column))
        return *position;
    throw UnknownColumn(column, "'" + table.name + "'");
}

} // namespace StandIn::Sql
