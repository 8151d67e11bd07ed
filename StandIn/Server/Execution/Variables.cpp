// Local, connection and global variables, and the names of exceptions.
#include "StandIn/Server/Execution/Interpreter.h"

namespace StandIn::Sql {
namespace {

Variable Number(std::int64_t number, TypeKind kind = TypeKind::Integer) {
    return {{kind}, Value::Integer(number)};
}

Variable State(const std::string& state) {
    return {{TypeKind::Char, 5}, Value::Text(state)};
}

std::optional<Variable> GlobalVariable(const Session& session, const std::string& name) {
    if (name == "sqlcode")
        return Number(session.status.code);
    if (name == "sqlstate")
        return State(session.status.state);
    if (name == "@@error")
        return Number(std::min(session.status.code, 0));
    if (name == "@@rowcount")
        return Number(session.rowCount);
    if (name == "@@identity")
        return Number(session.identity, TypeKind::BigInt);
    if (name == "@@spid")
        return Number(session.number);
    if (name == "@@sqlstatus")
        return Number(session.fetchedRow ? 0 : 2);
    if (name == "@@fetch_status")
        return Number(session.fetchedRow ? 0 : -1);
    return std::nullopt;
}

Error UnknownVariable(std::string_view name) {
    return {kUnknownVariable, "Variable '" + std::string(name) + "' not found"};
}

Error VariableExists(const std::string& name) {
    return {kVariableExists, "There is already a variable named '" + name + "'"};
}

} // namespace

std::optional<Variable> Interpreter::FindVariable(std::string_view name) const {
    for (const Scope& scope : m_scopes) {
        if (const auto found = scope.variables.find(name); found != scope.variables.end())
            return found->second;
        if (const auto found = scope.exceptions.find(name); found != scope.exceptions.end())
            return State(found->second);
    }
    return FindConnectionVariable(name);
}

std::optional<Variable> Interpreter::FindConnectionVariable(std::string_view name) const {
    if (const auto found = m_session.variables.find(name); found != m_session.variables.end())
        return found->second;
    return GlobalVariable(m_session, FoldName(name));
}

Variable* Interpreter::Assignable(std::string_view name) {
    for (Scope& scope : m_scopes)
        if (const auto found = scope.variables.find(name); found != scope.variables.end())
            return &found->second;
    const auto found = m_session.variables.find(name);
    return found == m_session.variables.end() ? nullptr : &found->second;
}

Variable& Interpreter::GetVariable(std::string_view name) {
    if (Variable* variable = Assignable(name))
        return *variable;
    throw UnknownVariable(name);
}

void Interpreter::Assign(std::string_view name, const Value& value) {
    Variable& variable = GetVariable(name);
    variable.value = Convert(value, variable.type);
}

void Interpreter::AssignRow(const Ast::Names& names, const Row& row) {
    for (std::size_t i = 0; i < names.size(); ++i)
        Assign(names[i], row[i]);
}

void Interpreter::CheckTargets(const Ast::Names& names, std::size_t width) {
    if (names.size() != width)
        throw Error(kWrongFetchCount, "Wrong number of variables for INTO");
    for (const std::string& name : names)
        GetVariable(name);
}

void Interpreter::Declare(const std::string& name, const Type& type, const Value& value) {
    if (!m_scopes.front().variables.emplace(name, Variable{type, Convert(value, type)}).second)
        throw VariableExists(name);
}

const std::string& Interpreter::StateOf(const std::string& exception) const {
    for (const Scope& scope : m_scopes)
        if (const auto found = scope.exceptions.find(exception); found != scope.exceptions.end())
            return found->second;
    throw UnknownVariable(exception);
}

Value Interpreter::Evaluate(const Ast::ExprPtr& expression) {
    return expression ? m_queries.Evaluate(*expression, *this).value : Value();
}

bool Interpreter::Holds(const Ast::Expr& condition) {
    return m_queries.Test(condition, *this).value_or(false);
}

Interpreter::Flow Interpreter::Run(const Ast::DeclareVariables& declaration) {
    const Value initial = Evaluate(declaration.initial);
    for (const std::string& name : declaration.names) {
        // Transact-SQL may declare inside a loop, and so meet the same declaration again.
        const Ast::DeclareVariables*& declaredBy = m_scopes.front().declarations[name];
        if (declaredBy != &declaration)
            Declare(name, ResolveType(declaration.type), initial);
        declaredBy = &declaration;
    }
    return Flow::Next;
}

Interpreter::Flow Interpreter::Run(const Ast::DeclareException& declaration) {
    if (!m_scopes.front().exceptions.emplace(declaration.name, declaration.state).second)
        throw VariableExists(declaration.name);
    return Flow::Next;
}

Code Interpreter::Run(const Ast::CreateVariable& statement) {
    if (m_session.variables.contains(statement.name) && !statement.orReplace) {
        if (statement.ifNotExists)
            return kSuccess;
        throw VariableExists(statement.name);
    }
    const Type type = ResolveType(statement.type);
    m_session.variables[statement.name] = {type, Convert(Evaluate(statement.initial), type)};
    return kSuccess;
}

Code Interpreter::Run(const Ast::DropVariable& statement) {
    if (m_session.variables.erase(statement.name) == 0 && !statement.ifExists)
        throw UnknownVariable(statement.name);
    return kSuccess;
}

Code Interpreter::Run(const Ast::SetVariable& statement) {
    Assign(statement.name, Evaluate(statement.value));
    return Succeeded();
}

} // namespace StandIn::Sql
