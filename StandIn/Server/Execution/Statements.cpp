// Queries, data changes, definitions and transactions, as statements of a connection.
#include "StandIn/Server/Execution/Interpreter.h"

namespace StandIn::Sql {
namespace {

// The table that a definition changes without creating or dropping it.
const Ast::QualifiedName* ChangedTable(const Ast::DefinitionNode& node) {
    // Define uses the answer to tell whether a definition touches only a temporary table.
    if (const auto* index = std::get_if<Ast::CreateIndex>(&node))
        return &index->table;
    if (const auto* truncate = std::get_if<Ast::Truncate>(&node))
        return &truncate->table;
    return nullptr;
}

Error AlreadyExists(const std::string& name) {
    return {kAlreadyExists, "Item '" + name + "' already exists"};
}

} // namespace

// The query runs to its end first. Its rows then go to variables, to the client or into a new
// table, depending on the INTO clause.
Code Interpreter::Run(const Ast::SelectStatement& statement) {
    ResultSet result = m_queries.Select(*statement.query, *this);
    const auto count = std::ssize(result.rows);
    // Set before the checks below, so it also holds the count when a SELECT INTO variables fails
    // for having several rows.
    m_session.rowCount = count;

    if (!statement.intoVariables.empty()) {
        CheckTargets(statement.intoVariables, result.columns.size());
        if (count > 1)
            throw Error(kSeveralRows, "SELECT returns more than one row");
        // The variables keep their old values when there is no row.
        if (count == 0)
            return kNoRow;
        AssignRow(statement.intoVariables, result.rows.front());
        return Succeeded();
    }
    if (statement.intoTable.name.empty()) {
        Deliver(std::move(result));
        return kSuccess;
    }
    // The table is created even for an empty result, and Change then reports kNoRow. As the rows
    // were read beforehand, the query cannot see the new table.
    const TablePtr table = CreateTableInto(statement, result.columns);
    return Change([&] {
        m_queries.InsertRows(table, result.rows, *this);
        return ChangeResult{count, std::nullopt};
    });
}

TablePtr Interpreter::CreateTableInto(const Ast::SelectStatement& statement, const std::vector<ResultColumn>& columns) {
    // Creating a permanent table commits, which an atomic block forbids. A temporary one does not.
    if (!statement.temporary)
        RefuseInAtomicBlock();
    TablePtr table = CreateTableFor(statement.intoTable, columns, statement.temporary, Schema());
    if (statement.temporary)
        HoldTable(table, true);
    return table;
}

void Interpreter::Deliver(ResultSet resultSet) {
    if (!m_mayReturnRows)
        throw Error(kResultSetNotAllowed, "A result set is not permitted here");
    m_resultSets.push_back(std::move(resultSet));
}

Code Interpreter::Run(const Ast::Insert& statement) {
    return Change([&] { return m_queries.Insert(statement, *this); });
}

Code Interpreter::Run(const Ast::Update& statement) {
    return Change([&] { return m_queries.Update(statement, *this); });
}

Code Interpreter::Run(const Ast::Delete& statement) {
    return Change([&] { return m_queries.Delete(statement, *this); });
}

Code Interpreter::Run(const Ast::Merge& statement) {
    return Change([&] { return m_queries.Merge(statement, *this); });
}

// Being atomic, it lets no function that it calls commit.
Code Interpreter::Change(const std::function<ChangeResult()>& change) {
    // While the count is above zero, RefuseInAtomicBlock rejects commits, rollbacks and the
    // definitions that imply a commit.
    const Override atomic(m_session.atomicBlocks, m_session.atomicBlocks + 1);
    const ChangeResult result = change();
    // An exception from the change skips all of this, so the session keeps its earlier count and
    // identity.
    m_session.rowCount = result.rows;
    // A change that produced no identity value leaves the last one in place.
    m_session.identity = result.identity.value_or(m_session.identity);
    // Marks the session as having open work until the next commit or rollback moves the counter
    // on. This happens even if no row was affected.
    m_session.wroteIn = m_server.transaction;
    return result.rows > 0 ? Succeeded() : kNoRow;
}

Code Interpreter::Run(const Ast::Definition& definition) {
    // Temporary objects are tried before the catalog, so a DROP finds the connection's own table
    // or procedure first.
    if (const auto* option = std::get_if<Ast::SetOption>(&definition.node))
        SetOption(*option);
    else if (!DefineInSession(definition.node))
        Define(definition);
    return kSuccess;
}

void Interpreter::Define(const Ast::Definition& definition) {
    const Ast::QualifiedName* table = ChangedTable(definition.node);
    // Only an index on a temporary table, or truncating one, leaves the transaction alone. Any
    // other definition counts as a commit: it is refused in an atomic block and moves the counter,
    // which ends HasUncommittedWork for every session.
    if (!table || !FindTemporaryTable(table->name)) {
        RefuseInAtomicBlock();
        ++m_server.transaction;
    }
    ExecuteDefinition(definition, Schema());
}

// Local temporary tables and temporary procedures belong to the connection. False for anything else.
bool Interpreter::DefineInSession(const Ast::DefinitionNode& node) {
    if (const auto* create = std::get_if<Ast::CreateTable>(&node)) {
        if (create->kind != Ast::CreateTable::Kind::LocalTemporary)
            return false;
        // With IF NOT EXISTS and a visible table of that name nothing is created, but the
        // statement still counts as handled.
        if (!create->ifNotExists || !FindTemporaryTable(create->table.name))
            HoldTable(CreateTemporaryTable(*create, Schema()), create->declared);
        return true;
    }
    if (const auto* create = std::get_if<Ast::CreateRoutine>(&node); create && create->temporary) {
        // Only a plain CREATE minds an existing procedure. The other modes replace its tree below.
        if (create->mode == Ast::CreateMode::Create && m_session.temporaryProcedures.contains(create->name.name))
            throw AlreadyExists(create->name.name);
        m_session.temporaryProcedures[create->name.name] = create->routine;
        return true;
    }

    const auto* drop = std::get_if<Ast::Drop>(&node);
    if (drop && drop->kind == Ast::ObjectKind::Table) {
        // If no temporary table has the name, the result is false and Run passes the DROP on to
        // Define.
        NameMap<TablePtr>* holder = HolderOf(*this, drop->name.name);
        return holder && holder->erase(drop->name.name) > 0;
    }
    // A name with an owner cannot mean a temporary procedure, so the erase is not even tried for
    // it.
    return drop && drop->kind == Ast::ObjectKind::Procedure && drop->name.owner.empty() &&
           m_session.temporaryProcedures.erase(drop->name.name) > 0;
}

void Interpreter::SetOption(const Ast::SetOption& option) {
    Ast::SetOption resolved = option;
    // A bare word may be a variable or the value itself. If a variable has that name, its current
    // value is used, otherwise the word stays, as in SET OPTION x = On.
    if (const Variable* variable = option.valueIsName ? Assignable(*option.value) : nullptr)
        resolved.value = variable->value.ToText();

    // Checked after the variable is resolved, so that the real value is tested.
    m_session.CheckOption(resolved);
    if (resolved.temporary)
        m_session.SetTemporaryOption(resolved.name, resolved.value);
    else
        Define({resolved});
}

// Outside every block and routine, a table lasts as long as the connection.
void Interpreter::HoldTable(TablePtr table, bool inScope) {
    // With inScope set, a table goes to the front scope inside a routine or nested block. With no
    // caller and a single scope, it goes to the session like any other.
    NameMap<TablePtr>& holder =
        inScope && (m_caller || m_scopes.size() > 1) ? m_scopes.front().tables : m_session.temporaryTables;
    // emplace does not overwrite, so a duplicate is refused within one holder only. The same name
    // in another scope is allowed and hides this one or is hidden by it.
    if (!holder.emplace(table->name, table).second)
        throw AlreadyExists(table->name);
}

// Unlike its variables, a routine's tables are visible in the routines that it calls.
template <class Self>
auto Interpreter::HolderOf(Self& self, std::string_view table) -> decltype(&self.m_scopes.front().tables) {
    // Searches this interpreter's scopes from the front, then those of its callers, and the
    // session last. It returns the map, not the table, so that DROP can erase the entry; Self
    // carries constness through for both kinds of caller.
    for (Self* interpreter = &self; interpreter; interpreter = interpreter->m_caller)
        for (auto& scope : interpreter->m_scopes)
            if (scope.tables.contains(table))
                return &scope.tables;
    return self.m_session.temporaryTables.contains(table) ? &self.m_session.temporaryTables : nullptr;
}

TablePtr Interpreter::FindTemporaryTable(std::string_view name) const {
    const NameMap<TablePtr>* holder = HolderOf(*this, name);
    // The held pointer dates from the table's creation, whereas CREATE INDEX stores a changed
    // copy. Going by id gets the current version.
    return holder ? m_catalog.GetTable(holder->find(name)->second->id) : nullptr;
}

TablePtr Interpreter::GetTable(const Ast::QualifiedName& name) const {
    // A temporary table hides a catalog table of the same name.
    const TablePtr temporary = FindTemporaryTable(name.name);
    return temporary ? temporary : m_catalog.GetTable(name.owner, name.name, m_user);
}

Code Interpreter::Run(const Ast::Transaction& statement) {
    using Kind = Ast::Transaction::Kind;
    switch (statement.kind) {
    case Kind::Commit:
        RefuseInAtomicBlock();
        m_session.Commit();
        break;
    case Kind::Rollback:
        RefuseInAtomicBlock();
        m_session.Rollback();
        break;
    // Savepoints do not end the transaction, so they are allowed in atomic blocks and leave the
    // session's counter alone.
    case Kind::Savepoint:
        m_catalog.Savepoint(statement.savepoint);
        break;
    case Kind::RollbackToSavepoint:
        m_catalog.RollbackToSavepoint(statement.savepoint);
        break;
    case Kind::ReleaseSavepoint:
        m_catalog.ReleaseSavepoint(statement.savepoint);
        break;
    }
    return kSuccess;
}

void Interpreter::RefuseInAtomicBlock() const {
    if (m_session.atomicBlocks > 0)
        throw Error(kCommitInAtomic, "COMMIT/ROLLBACK not allowed within atomic operation");
}

// Carries nothing out itself: it resolves the operands and records the statement as an effect. An
// error in an operand or the query leaves nothing recorded.
Code Interpreter::Run(const Ast::Outside& statement) {
    Effect effect{statement.kind, {}, statement.options, {}};
    // The table's name goes in first, in the catalog's spelling, and the lock below relies on
    // finding it at position 0.
    if (!statement.table.name.empty())
        effect.operands.push_back(GetTable(statement.table)->name);
    for (const Ast::ExprPtr& operand : statement.operands)
        effect.operands.push_back(Evaluate(operand).ToText());
    if (statement.query)
        effect.rows = m_queries.Select(*statement.query, *this).rows;
    // Only this exact option text is remembered as a held lock. Locking the same table again
    // replaces its entry.
    if (statement.kind == "lock" && SameName(statement.options, "with hold in exclusive mode"))
        m_session.heldLocks[effect.operands[0]] = GetTable(statement.table);
    m_server.Record(std::move(effect));
    return kSuccess;
}

} // namespace StandIn::Sql
