// The transaction over a database's rows and objects: commit, rollback, savepoints and atomic statements.
#include <algorithm>

#include "StandIn/Server/Catalog/Keys.h"
#include "StandIn/Server/Catalog/State.h"

namespace StandIn::Sql {
namespace {

std::string MarkName(std::size_t depth) {
    return "mark" + std::to_string(depth);
}

} // namespace

void Catalog::State::Begin() {
    storage->Run("BEGIN");
    marks = {Mark{std::nullopt, ++lastSerial, 0, generation, storage->TotalChanges()}};
}

void Catalog::State::End() {
    for (const CounterKey& key : unsavedCounters)
        storage->Run("REPLACE INTO catalog_counters VALUES (?, ?, ?)",
                     {Value::Integer(key.first), Value::Integer(key.second), Value::Integer(counters[key])});
    storage->Run("COMMIT");
    unsavedCounters.clear();
    undo.clear();
    deferredKeys.clear();
    writtenTemporaries.clear();
}

void Catalog::State::CheckDeferredKeys() {
    for (const DeferredKey& deferred : deferredKeys) {
        const TablePtr child = TableWithId(deferred.child);
        const Index* key = child ? child->FindIndex(deferred.key) : nullptr;
        if (key && !HasKey(*storage, *TableWithId(key->parent), key->parentColumns, deferred.value) &&
            HasKey(*storage, *child, key->columns, deferred.value))
            throw MissingParent(*child, *key);
    }
}

std::size_t Catalog::State::PushMark(std::optional<std::string> savepoint) {
    const std::size_t depth = marks.size();
    storage->Run("SAVEPOINT " + MarkName(depth));
    marks.push_back({std::move(savepoint), ++lastSerial, undo.size(), generation, storage->TotalChanges()});
    return depth;
}

void Catalog::State::ReleaseMark(std::size_t depth) {
    storage->Run("RELEASE " + MarkName(depth));
    marks.resize(depth);
}

bool Catalog::State::ChangedSince(const Mark& mark) const {
    return mark.generation != generation || mark.changes != storage->TotalChanges();
}

// The mark itself stays.
void Catalog::State::RollBackTo(std::size_t depth) {
    const Mark mark = marks[depth];
    if (marks.size() > depth + 1)
        ReleaseMark(depth + 1);
    // SQLite's rollback may reread the schema and stop running queries, so it is spared when nothing was done.
    if (!ChangedSince(mark))
        return;

    storage->Execute(depth == 0 ? "ROLLBACK; BEGIN" : "ROLLBACK TO " + MarkName(depth));
    for (; undo.size() > mark.undoSize; undo.pop_back()) {
        undo.back()();
        ++generation;
    }
    for (const auto& [id, entry] : temporaries->live) {
        if (entry.created > mark.generation) {
            CreatePhysicalTable(*storage, *entry.table);
            DeletePhysicalRows(*storage, *entry.table);
        }
    }
}

// A ROLLBACK statement, unlike a failed one, leaves NOT TRANSACTIONAL tables as they are.
void Catalog::State::RollBackAsAsked(std::size_t depth) {
    std::vector<std::pair<TablePtr, std::vector<Row>>> kept;
    for (const ObjectId id : writtenTemporaries)
        if (const TablePtr table = TableWithId(id); table && table->onCommit == CommitAction::NotTransactional)
            kept.emplace_back(table, storage->Run(SelectSql(*table)));

    RollBackTo(depth);
    for (const auto& [table, rows] : kept) {
        DeletePhysicalRows(*storage, *table);
        SqliteStatement& insert = storage->Prepared(InsertSql(*table));
        for (const Row& row : rows)
            insert.Run(row);
    }
}

std::size_t Catalog::State::FindSavepoint(std::string_view name) const {
    for (std::size_t depth = marks.size(); depth-- > 0;)
        if (marks[depth].savepoint && (name.empty() || SameName(*marks[depth].savepoint, name)))
            return depth;
    throw Error(kUnknownSavepoint, "Savepoint '" + std::string(name) + "' not found");
}

void Catalog::Commit() {
    m_state->CheckDeferredKeys();
    for (const ObjectId id : m_state->writtenTemporaries)
        if (const TablePtr table = GetTable(id); table && table->onCommit == CommitAction::DeleteRows)
            DeletePhysicalRows(Storage(), *table);
    const bool changed = m_state->ChangedSince(m_state->marks.front());
    m_state->End();
    m_state->Begin();
    if (changed && m_commitObserver)
        m_commitObserver();
}

void Catalog::Rollback() {
    m_state->RollBackAsAsked(0);
    m_state->End();
    m_state->Begin();
}

void Catalog::Savepoint(std::string_view name) {
    m_state->PushMark(std::string(name));
}

void Catalog::RollbackToSavepoint(std::string_view name) {
    m_state->RollBackAsAsked(m_state->FindSavepoint(name));
}

void Catalog::ReleaseSavepoint(std::string_view name) {
    m_state->ReleaseMark(m_state->FindSavepoint(name));
}

void Catalog::Atomically(const std::function<void()>& work) {
    State& state = *m_state;
    const std::size_t depth = state.PushMark(std::nullopt);
    const std::uint64_t serial = state.lastSerial;
    const auto markStands = [&] { return depth < state.marks.size() && state.marks[depth].serial == serial; };
    try {
        work();
    } catch (...) {
        if (markStands()) {
            state.RollBackTo(depth);
            state.ReleaseMark(depth);
        }
        throw;
    }
    if (markStands())
        state.ReleaseMark(depth);
}

} // namespace StandIn::Sql
