// Writes terms and common tables as SQLite's SQL.
#include "StandIn/Server/Query/Plan.h"

#include <utility>

namespace StandIn::Sql {
namespace {

// SQLite joins 64 tables at most, and merges views into their readers without counting.
constexpr std::size_t kMaxMergedTables = 16;

} // namespace

std::string ColumnAlias(std::size_t position) {
    return 'c' + std::to_string(position);
}

std::string Plan::Sql(const TermPtr& term) {
    return term->type.IsText() ? Uncollated(term) + " COLLATE NOCASE" : Uncollated(term);
}

std::string Plan::Uncollated(const TermPtr& term) {
    if (term->kind == Term::Kind::Constant) {
        m_parameters.push_back(term->value);
        return '?' + std::to_string(m_parameters.size());
    }
    if (term->isInput || (term->kind == Term::Kind::Condition && !term->spelling.empty()))
        return Spelled(term);
    std::string sql = "compute(" + Register(term);
    AppendInputs(*term, sql);
    return sql + ')';
}

std::string Plan::Spelled(const TermPtr& term) {
    std::string sql;
    std::size_t next = 0;
    for (const char c : term->spelling) {
        if (c == '$')
            sql += Sql(term->operands[next++]);
        else if (c == '#')
            sql += Register(term);
        else
            sql += c;
    }
    return sql;
}

std::string Plan::Register(const TermPtr& term) {
    m_callbacks.push_back(term);
    return std::to_string(m_callbacks.size() - 1);
}

void Plan::AppendInputs(const Term& term, std::string& sql) {
    for (const TermPtr& operand : term.operands) {
        if (term.operandsAreInputs || operand->isInput)
            sql.append(", ").append(Uncollated(operand));
        else
            AppendInputs(*operand, sql);
    }
}

std::string Plan::NewName() {
    return 'q' + std::to_string(++m_names);
}

void Plan::Hoist(Relation& relation, const std::string& name) {
    m_commonTables.emplace_back(name, std::exchange(relation.sql, name));
    for (std::optional<std::string>& table : relation.computedBy)
        table = table.value_or(name);
    if (relation.joinedTables > kMaxMergedTables) {
        Materialize(name);
        relation.joinedTables = 1;
    }
}

void Plan::Materialize(const std::string& name) {
    m_materialized.insert(name);
}

std::string Plan::Statement(const std::string& select) const {
    std::string sql;
    for (const auto& [name, query] : m_commonTables) {
        sql.append(sql.empty() ? "WITH " : ",\n").append(name);
        sql.append(m_materialized.contains(name) ? " AS MATERIALIZED (" : " AS (").append(query).append(")");
    }
    return sql + '\n' + select;
}

std::int64_t Plan::Keep(Row row) {
    m_kept.push_back(std::move(row));
    return static_cast<std::int64_t>(m_kept.size()) - 1;
}

} // namespace StandIn::Sql
