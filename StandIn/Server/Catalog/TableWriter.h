// The only way rows change. It applies defaults and conversions and enforces every constraint; SQLite enforces none.
//
// A statement first reads all that it will write (rowids and new values), then, inside Catalog::Atomically, calls
// Insert, Update or Delete for each row, and Finish. Rights are the caller's business.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "StandIn/Server/Catalog/Catalog.h"
#include "StandIn/Server/Catalog/Keys.h"

namespace StandIn::Sql {

// Evaluates the SQL texts that the catalogue holds.
class Evaluator {
public:
    virtual ~Evaluator() = default;

    virtual Value EvaluateDefault(const std::string& expression) = 0;

    // `row` has a value for each column of the table. A condition is violated when it is false, not when unknown.
    virtual Value Compute(const std::string& expression, const Table& table, const Row& row) = 0;
    virtual bool Violates(const std::string& condition, const Table& table, const Row& row) = 0;
};

class TableWriter {
public:
    // `columns` are the positions in table->columns that Insert and Update get values for; any not named gets its
    // default. Throws for a view or a system view.
    TableWriter(Catalog& catalog, Evaluator& evaluator, TablePtr table, std::vector<std::size_t> columns = {});

    // The value that the keyword DEFAULT stands for, by position in table->columns.
    Value DefaultValue(std::size_t column);
    Value InsertedDefault(std::size_t column); // leaves numbering to Insert, so that rows are numbered in order

    // Values may be of any type that converts. NULL inserted into an AUTOINCREMENT column takes the next number.
    void Insert(const Row& values);
    void Update(RowId row, const Row& values);
    void Delete(RowId row);

    // For ON EXISTING: the row with the primary key that inserting `values` would give. The table must have one.
    std::optional<RowId> FindExisting(const Row& values);

    // Checks the keys (-193, -196, -194, -198) and carries out referential actions.
    void Finish();

    // Brings a row's computed columns up to date, as Insert and Update do.
    void Recompute(RowId row);

    // For @@identity, if an insert filled an AUTOINCREMENT column.
    std::optional<std::int64_t> LastIdentity() const { return m_lastIdentity; }

private:
    // A foreign key that refers to this table, with the values that the statement took away.
    struct Reference {
        TablePtr child;
        const Index* key = nullptr;
        std::vector<Row> deleted;
        std::vector<Row> updated;
    };

    Value Accept(const Column& column, const Value& value);
    bool Sets(const std::vector<ColumnId>& columns) const;
    void NoteWritten(RowId row);
    void NoteOldKeys(RowId row, bool deleting);
    void TestChecks(const Row& row);
    Row ReadRow(RowId row);
    void CheckOwnKeys();
    void FinishOwnRows(std::deque<TableWriter>& unfinished);
    void Enforce(const Reference& reference, const std::vector<Row>& oldKeys, ReferentialAction action,
                 std::deque<TableWriter>& unfinished);

    Catalog& m_catalog;
    Sqlite& m_storage;
    Evaluator& m_evaluator;
    TablePtr m_table;
    std::vector<std::size_t> m_columns;
    std::vector<std::optional<std::size_t>> m_valueOf; // by position in the table: which of the given values is its
    std::vector<std::size_t> m_updatedColumns;         // m_columns, the stamps and the computed ones
    SqliteStatement* m_insert = nullptr;
    SqliteStatement* m_update = nullptr;
    bool m_indexed = false;
    std::vector<RowRange> m_written;
    std::optional<std::vector<Reference>> m_references;
    std::optional<std::int64_t> m_lastIdentity;
};

} // namespace StandIn::Sql
