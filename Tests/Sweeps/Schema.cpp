/*
 * Turns a database's catalog into a map from the name of each thing to a text that describes it,
 * and lists where two such maps differ. Reader walks through users, tables, routines, events and
 * sequences and gives columns, indexes, checks and grants entries of their own, so that a small
 * change shows as a small difference. Whatever should count as equal must be left out of the texts
 * here, because Differences compares them literally.
 */
#include "Tests/Sweeps/Schema.h"

#include "StandIn/Server/Catalog/Catalog.h"

#include <algorithm>

namespace Testing {
namespace {

using namespace StandIn::Sql;

// Leaves out the label along with an empty text, so a column without a default gets no bare "
// DEFAULT ".
std::string Labelled(const char* label, const std::string& text) {
    return text.empty() ? "" : label + text;
}

// A comment that is present but empty still shows, as COMMENT '', and so differs from none.
std::string CommentText(const std::optional<std::string>& comment) {
    return comment ? " COMMENT '" + *comment + "'" : "";
}

// Keeps the order of the columns, which matters in an index: a, then b descending, gives " (a, b
// DESC)".
std::string ColumnList(const Table& table, const std::vector<ColumnId>& columns,
                       const std::vector<ColumnId>& descending = {}) {
    std::string list;
    for (const ColumnId column : columns)
        list += (list.empty() ? "" : ", ") + table.ColumnWithId(column).name +
                (std::ranges::count(descending, column) != 0 ? " DESC" : "");
    return " (" + list + ")";
}

// Whether an object was last created or last altered makes no difference to it.
std::string WithoutVerb(const std::string& source) {
    // Cuts up to the first space after the first word: "CREATE VIEW v" and "ALTER VIEW v" both
    // leave " VIEW v". A source without such a space gives an empty text, since substr would throw
    // on npos.
    return source.substr(std::min(source.find(' ', source.find_first_not_of(" \n")), source.size()));
}

class Reader {
public:
    explicit Reader(const Catalog& catalog) : m_catalog(catalog) {}

    Schema Read() {
        for (const UserPtr& user : m_catalog.All<User>())
            AddUser(*user);
        for (const TablePtr& table : m_catalog.All<Table>())
            AddTable(*table);
        for (const RoutinePtr& routine : m_catalog.All<Routine>())
            AddObject("routine", *routine, (routine->hidden ? "HIDDEN" : "") + WithoutVerb(routine->source));
        for (const EventPtr& event : m_catalog.All<Event>())
            AddObject("event", *event,
                      event->type + (event->enabled ? "" : " DISABLED") + (event->hidden ? " HIDDEN" : "") +
                          WithoutVerb(event->source));
        for (const SequencePtr& sequence : m_catalog.All<Sequence>())
            AddObject("sequence", *sequence,
                      std::to_string(sequence->start) + " BY " + std::to_string(sequence->increment) + " IN " +
                          std::to_string(sequence->minimum) + ".." + std::to_string(sequence->maximum) +
                          (sequence->cycle ? " CYCLE" : ""));
        // A member is not moved on return by itself. The move leaves the Reader empty, so it can
        // be read once.
        return std::move(m_schema);
    }

private:
    std::string UserName(UserId user) const { return m_catalog.GetUser(user)->name; }

    // Only objects of ZVAdminGroup go by their bare name; the others carry their owner, which
    // keeps tables of the same name apart.
    std::string NameOf(const Object& object) const {
        const std::string owner = UserName(object.owner);
        return owner == "ZVAdminGroup" ? object.name : owner + "." + object.name;
    }

    void AddUser(const User& user) {
        // Tells whether there is a password but not its hash, so different passwords make no
        // difference.
        m_schema["user " + user.name] = (user.passwordHash ? "can log in" : "") + CommentText(user.comment);
        // The key says it all: operator[] alone inserts it with an empty text, and a lost
        // authority shows as a missing key. Memberships work the same way.
        for (const std::string& authority : user.authorities)
            m_schema["authority " + authority + " of " + user.name];
        for (const UserId group : user.groups)
            m_schema["membership of " + user.name + " in " + UserName(group)];
        for (const auto& [option, setting] : user.options)
            m_schema["option " + user.name + "." + option] = setting;
    }

    void AddObject(const std::string& kind, const Object& object, const std::string& definition) {
        // Indexed by the value of grant.right, so the names must keep the order of that
        // enumeration.
        constexpr const char* kRights[] = {"SELECT",     "INSERT", "DELETE",   "UPDATE",  "ALTER",
                                           "REFERENCES", "LOAD",   "TRUNCATE", "EXECUTE", "USAGE"};
        const std::string name = NameOf(object);
        m_schema[kind + " " + name] = definition + CommentText(object.comment);
        // The grantor is part of the key, so the same right given by two users makes two entries.
        // A grant on one column has that column after the name.
        for (const Grant& grant : object.grants)
            m_schema["grant on " + name + Labelled(".", grant.column) + " to " + UserName(grant.grantee) + " from " +
                     UserName(grant.grantor) + " of " + kRights[static_cast<int>(grant.right)]] =
                grant.withGrantOption ? "WITH GRANT OPTION" : "";
    }

    void AddTable(const Table& table) {
        if (table.kind == TableKind::System)
            return;
        const std::string name = NameOf(table);
        if (table.IsComputed())
            AddObject("view", table, (table.initialized ? "" : "NOT REFRESHED") + WithoutVerb(table.source));
        else
            AddObject("table", table,
                      table.IsTemporary() ? "TEMPORARY " + std::to_string(static_cast<int>(table.onCommit)) : "");

        // The order has an entry of its own, so a column that moves does not make its own entry
        // differ. The reference is held while other entries are inserted, which std::map allows;
        // another container might not.
        std::string& order = m_schema["order of " + name];
        for (const Column& column : table.columns) {
            order += column.name + " ";
            m_schema["column " + name + "." + column.name] =
                ToString(column.type) + (column.nullable ? " NULL" : " NOT NULL") +
                Labelled(" DEFAULT ", column.defaultText) + CommentText(column.comment);
        }
        for (const Index& index : table.indexes)
            m_schema["index " + name + "." + index.name] = IndexText(table, index);
        // Keyed by condition, so a check that merely has another name shows as "other", not as
        // missing and extra. Appending keeps both names when two checks share a condition.
        for (const Check& check : table.checks)
            m_schema["check " + name + " (" + check.condition + ")"] += "named '" + check.name + "'";
    }

    std::string IndexText(const Table& table, const Index& index) const {
        // Both arrays are indexed by enumeration values and must keep their order. The first
        // action is empty, so a foreign key that has it shows no ON DELETE.
        constexpr const char* kKinds[] = {"PRIMARY KEY", "UNIQUE", "UNIQUE INDEX", "INDEX", "FOREIGN KEY"};
        constexpr const char* kActions[] = {"", " ON DELETE CASCADE", " ON DELETE SET NULL"};
        std::string text = kKinds[static_cast<int>(index.kind)] + ColumnList(table, index.columns, index.descending);
        if (index.kind == IndexKind::ForeignKey) {
            const TablePtr parent = m_catalog.GetTable(index.parent);
            text += " REFERENCES " + NameOf(*parent) + ColumnList(*parent, index.parentColumns) +
                    kActions[static_cast<int>(index.onDelete)] + (index.checkOnCommit ? " CHECK ON COMMIT" : "") +
                    (index.notNull ? " NOT NULL" : "");
        }
        return text + CommentText(index.comment);
    }

    const Catalog& m_catalog;
    Schema m_schema;
};

// Long texts are shown from shortly before where they part.
std::string Contrast(const std::string& actual, const std::string& expected) {
    constexpr std::size_t kShown = 120;
    // The length of the common beginning. With 50 equal characters both texts are shown from the
    // start, with 200 from 170. It never exceeds the shorter text, so neither substr can throw,
    // and the test against 60 keeps the subtraction of 30 from wrapping.
    const auto same = static_cast<std::size_t>(std::ranges::mismatch(actual, expected).in1 - actual.begin());
    const std::size_t from = same < kShown / 2 ? 0 : same - kShown / 4;
    return actual.substr(from, kShown) + ", not " + expected.substr(from, kShown);
}

} // namespace

Schema SchemaOf(Company& company) {
    return Reader(company.Database().GetCatalog()).Read();
}

// The order of the arguments decides between "missing" and "extra". A renamed column gives one of
// each, besides "other" for the order of its table; equal schemas give an empty list.
Texts Differences(const Schema& expected, const Schema& actual) {
    Texts differences;
    for (const auto& [thing, what] : expected) {
        const auto found = actual.find(thing);
        if (found == actual.end())
            differences.push_back("missing " + thing);
        else if (found->second != what)
            differences.push_back("other " + thing + ": " + Contrast(found->second, what));
    }
    // A second pass is needed because the first one looks up expected things only and cannot meet
    // those that are new.
    for (const auto& [thing, what] : actual) {
        if (!expected.contains(thing))
            differences.push_back("extra " + thing + ": " + what);
    }
    return differences;
}

} // namespace Testing
