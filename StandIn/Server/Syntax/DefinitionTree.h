// The syntax tree of definitions: the statements that change the catalogue.
#pragma once

#include "StandIn/Server/Syntax/QueryTree.h"

#include <cstdint>

namespace StandIn::Sql::Ast {

// An expression that the catalogue keeps; ParseValue or ParseCondition makes the tree again from the text.
struct StoredExpr {
    ExprPtr tree;
    std::string text;
};

struct ColumnDefault {
    // Timestamp, UtcTimestamp and LastUser stamp again on every update.
    enum class Kind { Value, Autoincrement, Timestamp, UtcTimestamp, LastUser };
    Kind kind{};
    StoredExpr value; // the text is set for every kind
};

struct IndexColumn {
    std::string name;
    StoredExpr compute; // "function(...) AS name" adds a computed column of that name
    bool descending = false;
};

struct Constraint {
    enum class Kind { PrimaryKey, Unique, ForeignKey, Check };
    enum class Action { Restrict, Cascade, SetNull, SetDefault };
    Kind kind{};
    std::string name; // CONSTRAINT n, or a foreign key's role
    Names columns;    // for a column's own constraint, that column
    QualifiedName parent;
    Names parentColumns;
    Action onUpdate = Action::Restrict;
    Action onDelete = Action::Restrict;
    bool checkOnCommit = false;
    bool notNull = false; // NOT NULL FOREIGN KEY
    StoredExpr check;
};

struct ColumnDefinition {
    std::string name;
    std::optional<TypeName> type; // absent only in AlterColumn
    std::optional<bool> nullable;
    std::optional<ColumnDefault> defaultValue; // IDENTITY is Autoincrement
    std::vector<Constraint> constraints;
};

struct CreateTable {
    // Local: DECLARE or CREATE LOCAL TEMPORARY TABLE, and any "#name".
    enum class Kind { Base, GlobalTemporary, LocalTemporary };
    enum class OnCommit { DeleteRows, PreserveRows, NotTransactional };
    Kind kind{};
    QualifiedName table;
    bool ifNotExists = false;
    bool declared = false; // by DECLARE or as "#name": it ends with its block
    OnCommit onCommit = OnCommit::DeleteRows;
    std::vector<ColumnDefinition> columns;
    std::vector<Constraint> constraints;
};

struct AlterTable {
    struct AddColumn {
        ColumnDefinition column;
    };
    struct AddConstraint {
        Constraint constraint;
    };
    // ALTER or MODIFY, SET DEFAULT included; what is not named stays.
    struct AlterColumn {
        ColumnDefinition column;
        bool dropDefault = false;
        bool dropCheck = false;
    };
    struct DropColumn {
        std::string name;
    };
    // DROP CONSTRAINT n has no kind; DROP FOREIGN KEY has a name, DROP UNIQUE columns, PRIMARY KEY and CHECK neither.
    struct DropConstraint {
        std::optional<Constraint::Kind> kind;
        std::string name;
        Names columns;
    };
    struct Rename {
        enum class What { Table, Column };
        What what{};
        std::string from;
        std::string to;
    };
    using Clause = std::variant<AddColumn, AddConstraint, AlterColumn, DropColumn, DropConstraint, Rename>;
    QualifiedName table;
    std::vector<Clause> clauses;
};

struct CreateIndex {
    std::string name;
    QualifiedName table;
    std::vector<IndexColumn> columns;
    bool unique = false;
    bool ifNotExists = false;
};

enum class CreateMode { Create, OrReplace, Alter };

// In the three definitions below, `source` is the whole statement; Parse makes the tree again from it.

struct CreateView {
    CreateMode mode{};
    bool materialized = false;
    QualifiedName view;
    Names columns;
    QueryPtr query;
    std::string queryText;
    std::string source;
};

struct Parameter {
    enum class Mode { In, Out, InOut };
    Mode mode{};
    std::string name;
    TypeName type;
    ExprPtr defaultValue;
};

struct Routine {
    bool isFunction = false;
    bool resumes = false; // ON EXCEPTION RESUME
    std::vector<Parameter> parameters;
    std::vector<ProcedureTable::Column> result;
    std::optional<TypeName> returns;
    StatementPtr body;
};

struct CreateRoutine {
    CreateMode mode{};
    bool temporary = false;
    QualifiedName name;
    std::shared_ptr<const Routine> routine;
    std::string source;
};

// For ALTER EVENT, what is empty stays as it was.
struct CreateEvent {
    CreateMode mode{};
    QualifiedName name;
    std::string type;     // as written, e.g. "Disconnect"
    std::string schedule; // as written
    std::optional<bool> enabled;
    StatementPtr handler;
    std::string source;
};

struct CreateSequence {
    CreateMode mode{};
    QualifiedName name;
    std::optional<std::int64_t> start; // START WITH or RESTART WITH
    std::optional<std::int64_t> increment;
    std::optional<std::int64_t> minimum;
    std::optional<std::int64_t> maximum;
    bool cycle = false;
};

enum class ObjectKind {
    Table,
    View,
    MaterializedView,
    Column,
    Index,
    ForeignKey,
    Procedure,
    Function,
    Event,
    Sequence,
    User
};

// DROP INDEX [[owner.]table.]name sets `table`.
struct Drop {
    ObjectKind kind{};
    QualifiedName name;
    QualifiedName table;
    bool ifExists = false;
};

// ALTER VIEW, MATERIALIZED VIEW, PROCEDURE, FUNCTION or EVENT without a new definition, and REFRESH.
struct AlterObject {
    enum class Action { SetHidden, Refresh, ImmediateRefresh };
    ObjectKind kind{};
    QualifiedName name;
    Action action{};
};

// For Column, Index and ForeignKey, `table` is the table and `name.name` the member.
struct Comment {
    ObjectKind kind{};
    QualifiedName name;
    QualifiedName table;
    std::optional<std::string> text;
};

struct Truncate {
    QualifiedName table;
};

// GRANT CONNECT, CREATE USER and ALTER USER. REVOKE CONNECT is a Drop.
struct DefineUser {
    enum class Kind { GrantConnect, Create, Alter };
    Kind kind{};
    std::string name;
    std::optional<std::string> password;
};

// GRANT or REVOKE of DBA, RESOURCE, GROUP, BACKUP, VALIDATE or REMOTE DBA.
struct GrantAuthority {
    bool revoke = false;
    Names authorities; // in capitals with single blanks
    Names users;
};

// GRANT or REVOKE MEMBERSHIP IN GROUP, or ROLE.
struct GrantMembership {
    bool revoke = false;
    Names groups;
    Names users;
};

struct GrantPrivilege {
    struct Privilege {
        enum class Kind { All, Select, Insert, Update, Delete, Alter, References, Load, Truncate, Execute, Usage };
        Kind kind{};
        Names columns;
    };
    bool revoke = false;
    std::vector<Privilege> privileges; // Execute names a routine, Usage a sequence, the rest a table or view
    QualifiedName object;
    Names users;
    bool withGrantOption = false;
    std::string grantor;
};

struct SetOption {
    bool temporary = false;
    std::string user; // "PUBLIC", another user, or empty for the connection's own
    std::string name;
    std::optional<std::string> value; // absent: the setting is removed
    bool valueIsName = false;         // then a variable of that name, if there is one, gives the value
};

using DefinitionNode = std::variant<CreateTable, AlterTable, CreateIndex, CreateView, CreateRoutine, CreateEvent,
                                    CreateSequence, Drop, AlterObject, Comment, Truncate, DefineUser, GrantAuthority,
                                    GrantMembership, GrantPrivilege, SetOption>;

struct Definition {
    DefinitionNode node;
};

} // namespace StandIn::Sql::Ast
