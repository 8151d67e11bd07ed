// The syntax tree, shared by both dialects. Nodes are immutable once parsed, so catalogues and clones share them.
// Names keep their spelling, without quotes; an empty name or a null pointer means "not written".
#pragma once

#include "StandIn/Server/Syntax/DefinitionTree.h"
#include "StandIn/Server/Syntax/QueryTree.h"

namespace StandIn::Sql::Ast {

using Statements = std::vector<StatementPtr>;

struct Handler {
    Names exceptions; // empty for WHEN OTHERS
    Statements body;
};

struct Block {
    std::string label;
    bool atomic = false;
    bool scoped = true; // false for a Transact-SQL BEGIN ... END, whose variables outlive it
    Statements body;
    std::vector<Handler> handlers;
};

struct DeclareVariables {
    Names names;
    TypeName type;
    ExprPtr initial;
};

struct DeclareException {
    std::string name;
    std::string state;
};

struct CursorSource {
    StatementPtr statement; // FOR a query or a call
    ExprPtr text;           // or USING a variable that holds one
};

struct DeclareCursor {
    std::string name;
    CursorSource source;
};

struct OpenCursor {
    std::string name;
    bool withHold = false;
};

struct FetchCursor {
    std::string name;
    Names into;
};

struct CloseCursor {
    std::string name;
};

struct CreateVariable {
    std::string name;
    TypeName type;
    ExprPtr initial;
    bool orReplace = false;
    bool ifNotExists = false;
};

struct DropVariable {
    std::string name;
    bool ifExists = false;
};

struct SetVariable {
    std::string name;
    ExprPtr value;
};

// IF and CASE statements; a CASE with an operand is parsed into comparisons.
struct If {
    struct Branch {
        ExprPtr condition;
        Statements body;
    };
    std::vector<Branch> branches;
    Statements otherwise;
};

struct Loop {
    std::string label;
    ExprPtr condition; // null for an endless LOOP
    Statements body;
};

struct For {
    std::string label;
    std::string cursor;
    CursorSource source;
    Statements body;
};

// LEAVE, BREAK and CONTINUE; without a label, of the innermost loop.
struct Jump {
    std::string label;
    bool continues = false;
};

struct Return {
    ExprPtr value;
};

struct Call {
    QualifiedName routine;
    std::vector<Argument> arguments;
    std::string returnInto;
};

struct ExecuteImmediate {
    ExprPtr text;
    bool escapes = true;
    bool resultSet = false;
};

struct Signal {
    std::string exception; // empty for a plain RESIGNAL
};

struct RaiseError {
    ExprPtr number;
    Exprs arguments; // the text first
};

struct Transaction {
    enum class Kind { Commit, Rollback, Savepoint, RollbackToSavepoint, ReleaseSavepoint };
    Kind kind{};
    std::string savepoint;
};

struct TriggerEvent {
    QualifiedName name;
    std::vector<Argument> parameters;
};

// What acts outside the database and is only recorded: MESSAGE, UNLOAD, BACKUP, DROP CONNECTION and the like.
struct Outside {
    std::string kind; // lower case, e.g. "unload"
    Exprs operands;
    QueryPtr query;
    QualifiedName table; // which has to exist
    std::string options; // the remaining clauses as written
};

// A query as a statement: a result set, or with INTO an assignment or a new table.
struct SelectStatement {
    QueryPtr query;
    Names intoVariables; // also from Transact-SQL's SELECT @a = x
    QualifiedName intoTable;
    bool temporary = false; // INTO #t or INTO LOCAL TEMPORARY TABLE t
    bool forUpdate = false;
};

// UPDATE or DELETE ... WHERE CURRENT OF cursor.
struct PositionedChange {
    std::variant<Update, Delete> change;
    std::string cursor;
};

struct Statement {
    std::variant<SelectStatement, Insert, Update, Delete, Merge, PositionedChange, Definition, Block, DeclareVariables,
                 DeclareException, DeclareCursor, OpenCursor, FetchCursor, CloseCursor, CreateVariable, DropVariable,
                 SetVariable, If, Loop, For, Jump, Return, Call, ExecuteImmediate, Signal, RaiseError, Transaction,
                 TriggerEvent, Outside>
        node;
    std::size_t position = 0;
};

} // namespace StandIn::Sql::Ast
