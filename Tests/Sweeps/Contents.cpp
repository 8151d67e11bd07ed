/*
 * Compares the data of a company at two moments and names what was dropped, deleted, added or
 * changed. ContentsOf reads the base tables into memory, and Changes pairs each earlier table with
 * its later counterpart and leaves the rows to a Comparison. That pairs the columns first, then
 * the rows, and reports by the earlier names, each finding once per table however many rows it
 * touches.
 */
#include "Tests/Sweeps/Contents.h"

#include <algorithm>
#include <set>

namespace Testing {
namespace {

using namespace StandIn::Sql;

// The same name beats the same id, even if the id turns up first. The id serves to find a table
// that was renamed.
const TableContents* Counterpart(const Table& table, const Contents& others) {
    const TableContents* renamed = nullptr;
    for (const TableContents& other : others) {
        if (SameName(other.table->name, table.name))
            return &other;
        if (other.table->id == table.id)
            renamed = &other;
    }
    return renamed;
}

std::optional<std::size_t> Counterpart(const Column& column, const Table& table, const Table& other) {
    // Column ids are compared only within one table. If the table ids differ, a column without a
    // namesake has no counterpart.
    if (const auto named = other.FindColumn(column.name); named || table.id != other.id)
        return named;
    const auto renamed = std::ranges::find(other.columns, column.id, &Column::id);
    return renamed == other.columns.end() ? std::nullopt : std::optional(renamed - other.columns.begin());
}

// Two numbers, or a date and a timestamp.
bool Comparable(const Value& left, const Value& right) {
    return (TypeOf(left).IsNumeric() && TypeOf(right).IsNumeric()) ||
           (TypeOf(left).IsTemporal() && TypeOf(right).IsTemporal());
}

// What two tables have in common, and how the rows of one differ from those of the other in it.
class Comparison {
public:
    // Keeps references, so both contents and the start value must outlive the object.
    Comparison(const TableContents& before, const TableContents& after, const Value& start)
        : m_before(before), m_after(after), m_start(start) {}

    // Good for one call, as it fills the column pairs and moves the findings out.
    std::set<std::string> Changes() {
        PairColumns();
        std::vector<const Row*> unmatched;
        for (const Row& row : m_after.rows)
            unmatched.push_back(&row);
        // Takes the first row left that agrees in the given columns and removes it, so duplicates
        // pair off one by one: two equal rows before and one after leave one unpaired. With no
        // columns given, any row left agrees.
        const auto take = [&](const Row& row, const std::vector<Pair>& columns) -> const Row* {
            const auto found = std::ranges::find_if(unmatched, [&](const Row* other) {
                return std::ranges::all_of(columns, [&](const Pair& pair) { return Same(row, *other, pair); });
            });
            const Row* taken = found == unmatched.end() ? nullptr : *found;
            std::erase(unmatched, taken);
            return taken;
        };

        // Unchanged rows are paired off before keys are tried, since a first column used as key
        // may repeat. With (1,a), (1,b) before and (1,b), (1,c) after, (1,b) finds its equal, and
        // (1,a) is then matched to (1,c) as one changed value. By key at once, (1,a) would have
        // taken (1,b).
        std::vector<const Row*> altered;
        for (const Row& row : m_before.rows) {
            if (take(row, m_columns) == nullptr)
                altered.push_back(&row);
        }
        for (const Row* row : altered) {
            if (const Row* other = take(*row, m_key))
                NoteChangedValues(*row, *other);
            else
                m_changes.insert("deleted from " + m_before.table->name);
        }
        // What nothing has claimed by now is new.
        if (!unmatched.empty())
            m_changes.insert("added to " + m_before.table->name);
        return std::move(m_changes);
    }

private:
    struct Pair {
        std::size_t before;
        std::size_t after;
    };

    // In a table without a primary key, the first column tells the rows apart.
    void PairColumns() {
        const Table& table = *m_before.table;
        const Index* key = table.PrimaryKey();
        for (std::size_t at = 0; at < table.columns.size(); ++at) {
            const Column& column = table.columns[at];
            if (const auto other = Counterpart(column, table, *m_after.table)) {
                m_columns.push_back({at, *other});
                // All columns of a primary key count, or the column at position 0 if there is no
                // key.
                if (key != nullptr ? key->Covers(column.id) : at == 0)
                    m_key.push_back({at, *other});
            } else if (std::ranges::any_of(m_before.rows, [&](const Row& row) { return !row[at].IsNull(); })) {
                // Reached only if some row had a value there; losing a column full of NULLs loses
                // no data.
                m_changes.insert("dropped " + table.name + "." + column.name);
            }
        }
    }

    void NoteChangedValues(const Row& row, const Row& other) {
        for (const Pair& pair : m_columns) {
            if (!Same(row, other, pair))
                m_changes.insert("changed " + m_before.table->name + "." + m_before.table->columns[pair.before].name);
        }
    }

    // Times written during a run differ from one run to the next, so two that both lie after the
    // start count as equal. A NULL start turns this off.
    bool IsStampOfRun(const Value& value) const {
        return !m_start.IsNull() && value.Kind() == ValueKind::Timestamp && Compare(value, m_start) > 0;
    }

    bool Same(const Row& row, const Row& other, const Pair& pair) const {
        const Value& left = row[pair.before];
        const Value& right = other[pair.after];
        if (left == right || (IsStampOfRun(left) && IsStampOfRun(right)))
            return true;
        // A NULL against a value is a change, whatever the types.
        if (left.IsNull() || right.IsNull())
            return false;
        // Other mixtures are compared as text, so a column that changed its type counts as
        // unchanged where both values print the same.
        return Comparable(left, right) ? Compare(left, right) == 0 : left.ToText() == right.ToText();
    }

    const TableContents& m_before;
    const TableContents& m_after;
    const Value& m_start;
    std::vector<Pair> m_columns;
    std::vector<Pair> m_key;
    std::set<std::string> m_changes;
};

} // namespace

// Straight from the storage, which is many times faster than a query.
std::vector<Row> RowsIn(Company& company, const Table& table) {
    std::string columns;
    for (const Column& column : table.columns)
        columns += (columns.empty() ? "" : ",") + column.PhysicalName();
    // Selects in the order of table.columns, because Comparison uses a column's position there as
    // its index into the row.
    SqliteStatement& select =
        company.Database().GetCatalog().Storage().Prepared("SELECT " + columns + " FROM " + table.PhysicalName());
    std::vector<Row> rows;
    while (select.Step()) {
        Row& row = rows.emplace_back();
        for (const Column& column : table.columns)
            row.push_back(select.Column(static_cast<int>(row.size()), column.type));
    }
    return rows;
}

Contents ContentsOf(Company& company) {
    Contents contents;
    for (const TablePtr& table : company.Database().GetCatalog().All<Table>()) {
        // Other kinds of table, such as views, are skipped.
        if (table->kind == TableKind::Base)
            contents.push_back({table, RowsIn(company, *table)});
    }
    return contents;
}

Texts Changes(const Contents& before, const Contents& after, const Value& start) {
    Texts changes;
    for (const TableContents& contents : before) {
        if (const TableContents* other = Counterpart(*contents.table, after)) {
            for (const std::string& change : Comparison(contents, *other, start).Changes())
                changes.push_back(change);
        } else if (!contents.rows.empty()) {
            // An empty table may vanish unreported. Tables found only in `after` are not reported
            // either, as the loop goes over `before`.
            changes.push_back("dropped " + contents.table->name);
        }
    }
    return changes;
}

} // namespace Testing
