// What the catalogue describes. Objects are shared and never changed in place: a change stores a changed copy.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "StandIn/Server/Catalog/Names.h"
#include "StandIn/Server/Value.h"

namespace StandIn::Sql {

using ObjectId = std::int64_t;
using UserId = ObjectId;
using ColumnId = int; // its physical column, from 0; survives renames and changes of type

constexpr UserId kSysUser = 0;
constexpr UserId kDbaUser = 1; // "DBA", the administrator of a new database
constexpr UserId kPublicUser = 2;
constexpr UserId kDboUser = 3;

enum class Right { Select, Insert, Delete, Update, Alter, References, Load, Truncate, Execute, Usage };

struct Grant {
    UserId grantee = 0;
    UserId grantor = 0;
    Right right = Right::Select;
    bool withGrantOption = false;
    std::string column; // empty for the whole object
};

struct Object {
    ObjectId id = 0;
    UserId owner = 0;
    std::string name;
    std::optional<std::string> comment;
    std::vector<Grant> grants;
};

struct User : Object {
    std::optional<std::string> passwordHash; // without one the user cannot log in
    std::vector<std::string> authorities;    // in capitals: "DBA", "RESOURCE", "GROUP", "BACKUP", "REMOTE DBA"...
    std::vector<UserId> groups;              // direct memberships
    NameMap<std::string> options;            // permanent ones

    bool Has(std::string_view authority) const;
    bool AcceptsPassword(std::string_view password) const;
    void SetPassword(std::string_view password);
};

enum class DefaultKind {
    None,
    Constant,
    Expression,    // evaluated for each inserted row
    AutoIncrement, // one more than the highest value ever held
    Stamp,         // TIMESTAMP and UTC TIMESTAMP: stamped on every insert and update that does not set the column
    Computed,      // from the rest of the row, whenever that changes
};

struct Column {
    ColumnId id = 0;
    std::string name;
    Type type;
    bool nullable = true;
    DefaultKind defaultKind = DefaultKind::None;
    std::string defaultText;
    Value constant; // of a Constant default: NULL, an exact number or a text
    std::optional<std::string> comment;

    std::string PhysicalName() const { return "c" + std::to_string(id); }
};

enum class IndexKind { PrimaryKey, UniqueConstraint, UniqueIndex, Plain, ForeignKey };
enum class ReferentialAction { Restrict, Cascade, SetNull };

// Keys are indexes too, and share the indexes' names.
struct Index {
    ObjectId id = 0;
    IndexKind kind = IndexKind::Plain;
    std::string name;
    std::vector<ColumnId> columns;
    std::vector<ColumnId> descending;
    std::optional<std::string> comment;

    // Of a foreign key:
    ObjectId parent = 0;
    std::vector<ColumnId> parentColumns;
    ReferentialAction onDelete = ReferentialAction::Restrict;
    bool checkOnCommit = false;
    bool notNull = false;

    bool IsUnique() const { return kind <= IndexKind::UniqueIndex; }
    bool Covers(ColumnId column) const;
};

struct Check {
    std::string name; // may be empty
    std::string condition;
    std::optional<ColumnId> column; // of a column constraint
};

enum class TableKind { Base, GlobalTemporary, LocalTemporary, MaterializedView, View, System };
enum class CommitAction { PreserveRows, DeleteRows, NotTransactional };

// Anything with columns that a FROM clause can name. Unless IsComputed(), it is read as PhysicalName(), which has a
// rowid and every column (declared COLLATE NOCASE, without affinity) besides spare ones, so never select * from it.
struct Table : Object {
    TableKind kind = TableKind::Base;
    std::vector<Column> columns;
    std::vector<Index> indexes;
    std::vector<Check> checks;
    CommitAction onCommit = CommitAction::PreserveRows;
    ObjectId storage = 0; // the number of the physical table
    int capacity = 0;     // its columns
    ColumnId usedSlots = 0;

    // Of a view or a materialized view:
    std::string source; // the statement that created it
    std::string query;  // its SELECT, whose columns are `columns` by position
    UserId creator = 0; // who resolves the names in it
    bool hidden = false;

    // A materialized view keeps no rows: read as a view it is always current, as with IMMEDIATE REFRESH.
    std::vector<ObjectId> baseTables;
    bool initialized = true; // false until the first refresh

    bool IsComputed() const { return kind == TableKind::View || kind == TableKind::MaterializedView; }
    bool IsTemporary() const { return kind == TableKind::GlobalTemporary || kind == TableKind::LocalTemporary; }

    std::string PhysicalName() const;
    std::optional<std::size_t> FindColumn(std::string_view columnName) const; // its position
    std::size_t PositionOf(ColumnId column) const;
    const Column& ColumnWithId(ColumnId column) const { return columns[PositionOf(column)]; }
    const Index* PrimaryKey() const;
    const Index* FindIndex(std::string_view indexName) const;
    Column& AddColumn(Column column); // gives it its id
};

// The catalogue keeps only the text of routines and events; whoever runs them parses it.
struct Routine : Object {
    bool isFunction = false;
    bool hidden = false;
    std::string source; // the whole CREATE or ALTER statement
};

struct Event : Object {
    std::string type; // "Disconnect"...; empty for a scheduled or manual event
    bool enabled = true;
    bool hidden = false;
    std::string source; // the last CREATE or ALTER statement that gave it a handler
};

struct Sequence : Object {
    std::int64_t start = 1;
    std::int64_t increment = 1;
    std::int64_t minimum = 1;
    std::int64_t maximum = INT64_MAX;
    bool cycle = false;
};

using UserPtr = std::shared_ptr<const User>;
using TablePtr = std::shared_ptr<const Table>;
using RoutinePtr = std::shared_ptr<const Routine>;
using EventPtr = std::shared_ptr<const Event>;
using SequencePtr = std::shared_ptr<const Sequence>;

} // namespace StandIn::Sql
