/*
 * Fills a sample company with made-up rows, first at version 0.0 and again after a step has run,
 * so that later steps find values to carry over. RunAndFill notes the tables, runs the step and
 * lets a Filler compare the two states. The Filler picks the tables that are new or altered,
 * inserts rows where there are none, then gives values to columns that hold nothing but NULL or
 * their default. Values come from parent rows where a foreign key needs them. FilledCompanies
 * moves one shared company forward through the steps and hands out copies.
 */
#include "Tests/Sweeps/FilledCompany.h"

#include "Tests/Sweeps/Contents.h"
#include "Tests/Sweeps/Sweep.h"

#include <algorithm>
#include <set>
#include <stdexcept>

namespace Testing {
namespace {

using namespace StandIn::Sql;

// Also the factor by which MadeUp spreads column ids: columns 5 and 6, when not keys, get 12, 13
// and 14, 15, so neighbours share no value.
constexpr std::size_t kRowsPerTable = 2;

// With a made-up value in one of these, a later step stops with an error. They are filled once that step has run.
struct FilledLate {
    // A pattern for Matches. Fill passes over a waiting table; a waiting column gets NULL, but
    // only if it is nullable.
    const char* what; // "table" or "table.column"
    const char* after;
    const char* reason;
};

// clang-format off
const std::vector<FilledLate> kFilledLate = {
    {"abmc_item_user.unit_set_id", "10.21", "that step creates the table that it refers to"},
    {"abmc_online_banking_@(record|txn)", "0.15", "that step adds a NOT NULL column without a default"},
    {"abmc_edlist_deletecount_map", "10.10", "that step fills it, and copies no list whose keys collide"},

};
// clang-format on

// Made-up values would break these columns' CHECK constraints.
const std::map<std::string, Value> kConstrained = {
    {"abmc_alias.vendor_id", {}},
    {"abmc_alias.employee_id", {}},
    {"abmc_alias.other_id", {}},
    {"abmc_site.sublevel", Value::Integer(1)},
};

// Being part of a unique index of several columns is enough, so the parts of a composite key count
// as keys too.
bool IsKey(const Table& table, const Column& column) {
    return std::ranges::any_of(table.indexes,
                               [&](const Index& index) { return index.IsUnique() && index.Covers(column.id); });
}

// Keys count from 1 in every table, so that tables which refer to each other agree. Other values differ from row to
// row and from column to column.
Value MadeUp(const Table& table, const Column& column, std::size_t row) {
    const Type& type = column.type;
    const auto number = static_cast<std::int64_t>(row + 1);
    const bool isKey = column.name.ends_with("_id") || IsKey(table, column);
    // The remainder keeps values between 1 and 97, and so the years below between 1901 and 1997.
    // Column 48 wraps around in row 0: (1 + 96) % 97 + 1 is 1.
    const std::int64_t own = isKey ? number : (number + column.id * std::int64_t{kRowsPerTable}) % 97 + 1;
    if (type.kind == TypeKind::Bit)
        return Value::Integer(number % 2);
    if (type.IsInteger())
        return Value::Integer(own);
    if (type.IsNumeric())
        return Cast(Value::Text(std::to_string(own) + ".25"), type);
    if (type.IsTemporal())
        return Cast(Value::Text(std::to_string(1900 + own) + "-03-04 05:06:07"), type);
    return Cast(Value::Text(std::to_string(own) + " " + column.name), type);
}

class Filler {
public:
    Filler(Company& company, const Step* last)
        : m_company(company), m_catalog(company.Database().GetCatalog()), m_last(last) {}

    // A table that is as it was in `before` has been filled already.
    void Fill(const std::vector<TablePtr>& before) {
        // The step that ends a wait need not touch the waiting table, which would then look
        // unchanged and stay empty. After such a step the comparison with `before` is therefore
        // left out and the base tables are gone through again.
        const bool releases = std::ranges::any_of(
            kFilledLate, [&](const FilledLate& late) { return m_last != nullptr && m_last->id == late.after; });
        std::vector<TablePtr> changed = m_tables;
        std::erase_if(changed, [&](const TablePtr& table) {
            return table->kind != TableKind::Base || MustWait(table->name) ||
                   (!releases && std::ranges::count(before, table) != 0);
        });
        // Rows go in everywhere before columns are filled, because FillColumns needs a first row
        // to update and may look for values in other tables.
        for (const TablePtr& table : changed)
            AddRows(*table);
        for (const TablePtr& table : changed)
            FillColumns(*table);
        // Foreign keys that are checked on commit are tested here, once both sides have their
        // rows.
        Execute("COMMIT", {});
    }

private:
    // Compares places in the array of steps, not versions, so m_last must point into that array.
    // The wait is over as soon as m_last is the step named in `after`.
    bool MustWait(const std::string& what) const {
        return std::ranges::any_of(kFilledLate, [&](const FilledLate& late) {
            return Matches(what, late.what) && (m_last == nullptr || m_last < &FindStep(late.after));
        });
    }

    void Execute(const std::string& sql, const Row& values) {
        if (const Result result = m_company.Connection().Execute(sql, values); result.code != 0)
            throw std::runtime_error("filling after " + (m_last != nullptr ? m_last->id : "0.0") + ": " +
                                     result.message + " in " + sql.substr(0, 100));
    }

    std::string NameOf(const Table& table) const { return m_catalog.GetUser(table.owner)->name + "." + table.name; }

    // Finds the first table whose primary key is this one column by name; a table with a composite
    // key is no candidate. Null if there is none.
    TablePtr TableKeyedBy(const std::string& column) const {
        for (const TablePtr& table : m_tables) {
            const Index* key = table->PrimaryKey();
            if (key != nullptr && key->columns.size() == 1 && table->ColumnWithId(key->columns[0]).name == column)
                return table;
        }
        return nullptr;
    }

    // The first rule that applies decides: fixed values for constrained columns, NULL while
    // waiting, a foreign key's parent, a table keyed by the same column name, and at last a
    // made-up value.
    Value ValueFor(const Table& table, const Column& column, std::size_t row) {
        const std::string name = table.name + "." + column.name;
        if (kConstrained.contains(name))
            return kConstrained.at(name);
        if (column.nullable && MustWait(name))
            return {};
        for (const Index& key : table.indexes) {
            if (key.kind != IndexKind::ForeignKey || !key.Covers(column.id))
                continue;
            const TablePtr parent = m_catalog.GetTable(key.parent);
            const std::vector<Row> parents = RowsIn(m_company, *parent);
            if (parents.empty() && MustWait(parent->name))
                return {};
            // The two column lists of a foreign key run in parallel, so the place in one is the
            // place in the other.
            const ColumnId referred =
                key.parentColumns[std::ranges::find(key.columns, column.id) - key.columns.begin()];
            // The columns of a composite key take the same parent row, so the combination exists.
            // In a table that refers to itself, row 0 finds no parent and gets the made-up key 1,
            // its own; row 1 then finds one parent and takes 1 % 1, that same row.
            return parents.empty() ? MadeUp(*parent, parent->ColumnWithId(referred), row)
                                   : parents[row % parents.size()][parent->PositionOf(referred)];
        }
        // A later step may make it a foreign key.
        if (const TablePtr list = TableKeyedBy(column.name); list && !IsKey(table, column)) {
            if (const std::vector<Row> rows = RowsIn(m_company, *list); !rows.empty())
                return rows[row % rows.size()][list->FindColumn(column.name).value()];
        }
        return MadeUp(table, column, row);
    }

    void AddRows(const Table& table) {
        // The visited set also ends the recursion where tables refer to each other or to
        // themselves.
        if (!m_visited.insert(table.id).second || !RowsIn(m_company, table).empty())
            return;
        // The server tests these keys at the INSERT, so the parent's rows must be there first.
        for (const Index& key : table.indexes) {
            if (key.kind == IndexKind::ForeignKey && !key.checkOnCommit)
                AddRows(*m_catalog.GetTable(key.parent));
        }
        for (std::size_t row = 0; row < kRowsPerTable; ++row) {
            std::string names, marks;
            Row values;
            for (const Column& column : table.columns) {
                if (column.defaultKind == DefaultKind::Computed)
                    continue;
                names += ", \"" + column.name + "\"";
                marks += ", ?";
                values.push_back(ValueFor(table, column, row));
            }
            Execute("INSERT INTO " + NameOf(table) + " (" + names.substr(2) + ") VALUES (" + marks.substr(2) + ")",
                    values);
        }
    }

    // Where a column holds nothing but NULL or its default, the first row gets a value.
    void FillColumns(const Table& table) {
        // AddRows must have run before: without rows each column would pass as unused, and there
        // would be no front row to find.
        const std::vector<Row> rows = RowsIn(m_company, table);
        const Index* key = table.PrimaryKey();
        std::string assignments;
        Row values;
        for (std::size_t at = 0; at < table.columns.size(); ++at) {
            const Column& column = table.columns[at];
            // A default counts as unused only in numeric columns; a text column that holds its
            // default is left alone.
            const bool unused = std::ranges::all_of(rows, [&](const Row& row) {
                return row[at].IsNull() || (column.type.IsNumeric() && Compare(row[at], column.constant) == 0);
            });
            if (unused && column.defaultKind != DefaultKind::Computed && (key == nullptr || !key->Covers(column.id))) {
                assignments += ", \"" + column.name + "\" = ?";
                values.push_back(ValueFor(table, column, 0));
            }
        }
        if (assignments.empty())
            return;
        // Without a primary key no single row can be named, so the condition stays as it is and
        // the update reaches the whole table. Key values are appended after the new ones, in the
        // order of the question marks.
        std::string condition = "1 = 1";
        for (const ColumnId column : key != nullptr ? key->columns : std::vector<ColumnId>()) {
            condition += " AND \"" + table.ColumnWithId(column).name + "\" = ?";
            values.push_back(rows.front()[table.PositionOf(column)]);
        }
        Execute("UPDATE " + NameOf(table) + " SET " + assignments.substr(2) + " WHERE " + condition, values);
    }

    Company& m_company;
    const Catalog& m_catalog;
    // Must stay below m_catalog, from which it is initialized. It shows the tables as they were
    // when the Filler was made.
    const std::vector<TablePtr> m_tables = m_catalog.All<Table>();
    std::set<ObjectId> m_visited;
    const Step* m_last; // null at version 0.0
};

} // namespace

Company FilledCompany() {
    Company company = Company::At("0.0");
    Filler(company, nullptr).Fill({});
    return company;
}

// `afterStep` comes before the filling, so that it sees the step's own work and no made-up rows.
// The Filler is built last because it lists the tables on construction.
void RunAndFill(Company& company, const Step& step, const std::function<void()>& afterStep) {
    const std::vector<TablePtr> before = company.Database().GetCatalog().All<Table>();
    company.Run(step.id);
    if (afterStep)
        afterStep();
    Filler(company, &step).Fill(before);
}

Company FilledCompanies::At(SchemaVersion version) {
    // Steps leave m_remaining once the shared company has taken them, and it cannot go back, hence
    // the ascending versions.
    for (; !m_remaining.empty(); m_remaining = m_remaining.subspan(1)) {
        const Step& step = m_remaining.front();
        if (step.IsFixed())
            continue;
        if (step.entry.version > version)
            break;
        RunAndFill(m_shared, step);
    }
    // The tables are not sorted: older steps may stand behind a newer one.
    Company company = m_shared.Copy();
    // With steps in the order 1.0, 3.0, 2.0, a call for 2.0 stops the shared company before 3.0
    // and runs 2.0 on the copy alone. A later call for 3.0 runs both on the shared one.
    for (const Step& step : m_remaining) {
        if (!step.IsFixed() && step.entry.version <= version)
            RunAndFill(company, step);
    }
    company.Stamp(version);
    return company;
}

} // namespace Testing
