// The only way rows change.
#include "StandIn/Server/Catalog/TableWriter.h"

#include <algorithm>
#include <utility>

#include "StandIn/Server/Catalog/State.h"

namespace StandIn::Sql {

TableWriter::TableWriter(Catalog& catalog, Evaluator& evaluator, TablePtr table, std::vector<std::size_t> columns)
    : m_catalog(catalog), m_storage(catalog.Storage()), m_evaluator(evaluator), m_table(catalog.GetTable(table->id)),
      m_columns(std::move(columns)), m_valueOf(table->columns.size()), m_updatedColumns(m_columns) {
    if (!m_table)
        throw Error(kUnknownTable, "Table '" + table->name + "' not found");
    if (m_table->IsComputed() || m_table->kind == TableKind::System)
        throw Error(kNotUpdatable, "Update operation attempted on non-updatable query");

    for (std::size_t given = 0; given < m_columns.size(); ++given)
        m_valueOf[m_columns[given]] = given;
    for (std::size_t position = 0; position < m_valueOf.size(); ++position)
        if (!m_valueOf[position] && m_table->columns[position].defaultKind >= DefaultKind::Stamp)
            m_updatedColumns.push_back(position);
}

Value TableWriter::DefaultValue(std::size_t position) {
    const Column& column = m_table->columns[position];
    switch (column.defaultKind) {
    case DefaultKind::None:
    case DefaultKind::Constant:
    case DefaultKind::Computed:
        return column.constant;
    case DefaultKind::Expression:
        return m_evaluator.EvaluateDefault(column.defaultText);
    case DefaultKind::Stamp:
        return CurrentTimestamp();
    case DefaultKind::AutoIncrement:
        break;
    }
    const std::int64_t highest = m_catalog.Identity(*m_table, column);
    if (highest == std::numeric_limits<std::int64_t>::max())
        throw Error(kOutOfRange, "Column '" + column.name + "' has run out of values");
    m_catalog.SetIdentity(*m_table, column, highest + 1);
    return Value::Integer(highest + 1);
}

Value TableWriter::InsertedDefault(std::size_t position) {
    return m_table->columns[position].defaultKind == DefaultKind::AutoIncrement ? Value() : DefaultValue(position);
}

// The value as the column will hold it.
Value TableWriter::Accept(const Column& column, const Value& value) {
    if (value.IsNull()) {
        if (!column.nullable)
            throw NullInColumn(*m_table, column);
        return value;
    }
    Value converted = Convert(value, column.type);
    if (column.defaultKind == DefaultKind::AutoIncrement &&
        converted.ToInteger() > m_catalog.Identity(*m_table, column))
        m_catalog.SetIdentity(*m_table, column, converted.ToInteger());
    return converted;
}

void TableWriter::Insert(const Row& values) {
    Row row;
    row.reserve(m_valueOf.size());
    for (std::size_t position = 0; position < m_valueOf.size(); ++position) {
        const Column& column = m_table->columns[position];
        const bool numbered = column.defaultKind == DefaultKind::AutoIncrement;
        const Value* given = m_valueOf[position] ? &values[*m_valueOf[position]] : nullptr;
        if (given && !(numbered && given->IsNull()))
            row.push_back(Accept(column, *given));
        else
            row.push_back(Accept(column, DefaultValue(position)));
        if (numbered)
            m_lastIdentity = row.back().ToInteger();
    }
    TestChecks(row);

    if (!m_insert)
        m_insert = &m_storage.Prepared(InsertSql(*m_table));
    m_insert->Run(row);
    const RowId inserted = m_storage.LastRowId();
    NoteWritten(inserted);
    Recompute(inserted);
    if (inserted >= kRowsWorthIndexing && !std::exchange(m_indexed, true))
        CreatePhysicalIndexes(m_storage, *m_table);
}

void TableWriter::Update(RowId row, const Row& values) {
    if (m_updatedColumns.empty())
        return;
    if (!m_update) {
        std::string assignments;
        for (const std::size_t position : m_updatedColumns)
            assignments += (assignments.empty() ? "" : ",") + m_table->columns[position].PhysicalName() + "=?";
        m_update = &m_storage.Prepared("UPDATE " + m_table->PhysicalName() + " SET " + assignments + " WHERE rowid=?");
    }

    Row parameters;
    for (const std::size_t position : m_updatedColumns) {
        const auto given = m_valueOf[position];
        parameters.push_back(Accept(m_table->columns[position], given ? values[*given] : DefaultValue(position)));
    }
    parameters.push_back(Value::Integer(row));
    NoteOldKeys(row, false);
    m_update->Run(parameters);
    NoteWritten(row);
    Recompute(row);
    if (!m_table->checks.empty())
        TestChecks(ReadRow(row));
}

void TableWriter::Delete(RowId row) {
    NoteOldKeys(row, true);
    m_storage.Run("DELETE FROM " + m_table->PhysicalName() + " WHERE rowid=?", {Value::Integer(row)});
}

std::optional<RowId> TableWriter::FindExisting(const Row& values) {
    const Index* key = m_table->PrimaryKey();
    Row wanted;
    for (const ColumnId id : key->columns) {
        const std::size_t position = m_table->PositionOf(id);
        const Column& column = m_table->columns[position];
        // Any default but a constant makes a new value, and would be used up by asking for it.
        wanted.push_back(Convert(m_valueOf[position] ? values[*m_valueOf[position]] : column.constant, column.type));
    }
    const std::vector<RowId> rows = RowsWithKey(m_storage, *m_table, key->columns, wanted);
    return rows.empty() ? std::nullopt : std::optional(rows.front());
}

// A queue and no recursion, as a chain of rows that refer to one another may be of any length.
void TableWriter::Finish() {
    std::deque<TableWriter> unfinished;
    FinishOwnRows(unfinished);
    for (; !unfinished.empty(); unfinished.pop_front())
        unfinished.front().FinishOwnRows(unfinished);
}

void TableWriter::FinishOwnRows(std::deque<TableWriter>& unfinished) {
    if (m_table->IsTemporary())
        m_catalog.m_state->writtenTemporaries.insert(m_table->id);
    CheckOwnKeys();
    if (!m_references)
        return;
    for (const Reference& reference : *m_references) {
        Enforce(reference, reference.deleted, reference.key->onDelete, unfinished);
        Enforce(reference, reference.updated, ReferentialAction::Restrict, unfinished);
    }
}

// Whether an update changes any of the columns.
bool TableWriter::Sets(const std::vector<ColumnId>& columns) const {
    return std::ranges::any_of(m_updatedColumns, [&](std::size_t position) {
        return std::ranges::find(columns, m_table->columns[position].id) != columns.end();
    });
}

void TableWriter::NoteWritten(RowId row) {
    if (!m_written.empty() && m_written.back().last + 1 == row)
        m_written.back().last = row;
    else
        m_written.push_back({row, row});
}

void TableWriter::NoteOldKeys(RowId row, bool deleting) {
    if (!m_references) {
        m_references.emplace();
        if (!m_table->IsTemporary())
            for (const TablePtr& child : m_catalog.TablesReferringTo(m_table->id))
                for (const Index& key : child->indexes)
                    if (key.parent == m_table->id)
                        m_references->push_back({child, &key, {}, {}});
    }
    for (Reference& reference : *m_references) {
        const std::vector<ColumnId>& columns = reference.key->parentColumns;
        if (!deleting && !Sets(columns))
            continue;
        const std::string sql =
            "SELECT " + PhysicalNames(columns) + " FROM " + m_table->PhysicalName() + " WHERE rowid=?";
        for (Row& key : m_storage.Run(sql, {Value::Integer(row)}))
            (deleting ? reference.deleted : reference.updated).push_back(std::move(key));
    }
}

void TableWriter::Recompute(RowId row) {
    for (const Column& column : m_table->columns) {
        if (column.defaultKind != DefaultKind::Computed)
            continue;
        const Value value = Convert(m_evaluator.Compute(column.defaultText, *m_table, ReadRow(row)), column.type);
        m_storage.Run(UpdateSql(*m_table, column) + " WHERE rowid=?", {value, Value::Integer(row)});
    }
}

void TableWriter::TestChecks(const Row& row) {
    for (const Check& check : m_table->checks)
        if (!row.empty() && m_evaluator.Violates(check.condition, *m_table, row))
            throw CheckViolated(*m_table, check);
}

Row TableWriter::ReadRow(RowId row) {
    SqliteStatement& select = m_storage.Prepared(SelectSql(*m_table) + " WHERE rowid=?");
    select.Bind(1, Value::Integer(row));
    Row values;
    while (select.Step())
        values = SelectedRow(select, *m_table);
    return values;
}

void TableWriter::CheckOwnKeys() {
    const auto affected = [&](const Index& index) { return m_insert || Sets(index.columns); };
    for (const Index& index : m_table->indexes)
        if (index.IsUnique() && affected(index))
            for (const RowRange rows : m_written)
                RequireUnique(m_storage, *m_table, index, rows);

    for (const Index& key : m_table->indexes) {
        if (key.kind != IndexKind::ForeignKey || !affected(key))
            continue;
        const TablePtr parent = m_catalog.GetTable(key.parent);
        for (const RowRange rows : m_written) {
            for (Row& orphan : OrphanedKeys(m_storage, *m_table, key, *parent, rows)) {
                if (!key.checkOnCommit)
                    throw MissingParent(*m_table, key);
                m_catalog.m_state->deferredKeys.push_back({m_table->id, key.name, std::move(orphan)});
            }
        }
    }
}

void TableWriter::Enforce(const Reference& reference, const std::vector<Row>& oldKeys, ReferentialAction action,
                          std::deque<TableWriter>& unfinished) {
    const Table& child = *reference.child;
    const Index& key = *reference.key;
    std::vector<RowId> orphans;
    for (const Row& oldKey : oldKeys) {
        if (!HasKey(m_storage, child, key.columns, oldKey) || HasKey(m_storage, *m_table, key.parentColumns, oldKey))
            continue;
        if (action != ReferentialAction::Restrict)
            std::ranges::copy(RowsWithKey(m_storage, child, key.columns, oldKey), std::back_inserter(orphans));
        else if (key.checkOnCommit)
            m_catalog.m_state->deferredKeys.push_back({child.id, key.name, oldKey});
        else
            throw Error(kRowStillReferenced, "Primary key for row in table '" + m_table->name +
                                                 "' is referenced by foreign key '" + key.name + "' in table '" +
                                                 child.name + "'");
    }
    if (orphans.empty())
        return;

    std::vector<std::size_t> positions;
    for (const ColumnId column : key.columns)
        positions.push_back(child.PositionOf(column));
    TableWriter& writer = unfinished.emplace_back(m_catalog, m_evaluator, reference.child, positions);
    for (const RowId orphan : orphans) {
        if (action == ReferentialAction::Cascade)
            writer.Delete(orphan);
        else
            writer.Update(orphan, Row(positions.size()));
    }
}

} // namespace StandIn::Sql
