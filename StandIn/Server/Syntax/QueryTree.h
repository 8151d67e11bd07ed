// The syntax tree of expressions, queries and data changes.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace StandIn::Sql::Ast {

struct Expr;
struct Query;
struct TableRef;
struct Statement;
using ExprPtr = std::shared_ptr<const Expr>;
using QueryPtr = std::shared_ptr<const Query>;
using TableRefPtr = std::shared_ptr<const TableRef>;
using StatementPtr = std::shared_ptr<const Statement>;
using Exprs = std::vector<ExprPtr>;
using Names = std::vector<std::string>;

struct QualifiedName {
    std::string owner;
    std::string name;
};

// `name` is in lower case with single blanks, e.g. "unsigned int" or "long varchar". The parser
// folds synonyms: integer to "int", character to "char", character varying to "varchar", dec to "decimal",
// double precision to "double". It refuses a type that does not exist.
struct TypeName {
    std::string name;
    std::optional<int> size;
    std::optional<int> scale;
};

// Values

struct Literal {
    enum class Kind { Null, Integer, Decimal, Float, String, Binary };
    Kind kind{};
    std::string text; // digits without a sign, or the string's or binary's bytes with escapes resolved
};

// A column, an alias or a variable: [[owner.]table.]name. Variables keep their "@"; "@@rowcount" and the like, and
// "SQLCODE" and "SQLSTATE", arrive here too.
struct Name {
    std::string owner;
    std::string table;
    std::string name;
};

// "?" or ":name", numbered from 0 in order of appearance.
struct HostVariable {
    std::size_t index = 0;
};

struct Special {
    enum class Kind { CurrentDate, CurrentTimestamp, CurrentUtcTimestamp, CurrentUser, CurrentDatabase };
    Kind kind{};
};

struct SequenceValue { // NEXTVAL
    QualifiedName sequence;
};

// The word DEFAULT in VALUES or SET.
struct DefaultValue {};

struct Unary {
    enum class Op { Negate };
    Op op{};
    ExprPtr operand;
};

struct Binary {
    enum class Op { Add, Subtract, Multiply, Divide, Modulo, Concat, BitAnd, BitOr, BitXor };
    Op op{};
    ExprPtr left;
    ExprPtr right;
};

struct OrderItem {
    ExprPtr value;
    bool descending = false;
};

struct Window {
    Exprs partitionBy;
    std::vector<OrderItem> orderBy;
};

// Built-in, aggregate or user function. The date part of DATEADD, DATEDIFF and DATEPART is a string literal.
struct FunctionCall {
    QualifiedName function;
    Exprs arguments;
    bool distinct = false;
    bool star = false;              // COUNT(*), NUMBER(*), NOW(*)
    std::vector<OrderItem> orderBy; // LIST(x ORDER BY ...)
    std::optional<Window> over;
};

// CAST and CONVERT.
struct Cast {
    ExprPtr value;
    TypeName type;
    ExprPtr style;
};

struct Case {
    struct When {
        ExprPtr test; // a value with an operand, otherwise a condition
        ExprPtr result;
    };
    ExprPtr operand;
    std::vector<When> whens;
    ExprPtr otherwise;
};

struct IfValue {
    ExprPtr condition;
    ExprPtr then;
    ExprPtr otherwise;
};

struct Subquery {
    QueryPtr query;
};

// Conditions. The parser lets no condition stand for a value, and no value for a condition.

struct Comparison {
    enum class Op { Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual };
    Op op{};
    ExprPtr left;
    ExprPtr right;
};

struct Logical {
    enum class Op { And, Or };
    Op op{};
    Exprs operands; // two or more
};

// Also stands for NOT IN, NOT LIKE, NOT BETWEEN and IS NOT NULL.
struct Not {
    ExprPtr operand;
};

struct IsNull {
    ExprPtr value;
};

struct Between {
    ExprPtr value;
    ExprPtr low;
    ExprPtr high;
};

struct Like {
    ExprPtr value;
    ExprPtr pattern;
    ExprPtr escape;
};

struct In {
    ExprPtr value;
    Exprs list;
    QueryPtr query; // in place of the list
};

struct Exists {
    QueryPtr query;
};

struct Expr {
    std::variant<Literal, Name, HostVariable, Special, SequenceValue, DefaultValue, Unary, Binary, FunctionCall, Cast,
                 Case, IfValue, Subquery, Comparison, Logical, Not, IsNull, Between, Like, In, Exists>
        node;
    std::size_t position = 0;
};

// Queries

struct Argument {
    std::string name; // for "name = value"
    ExprPtr value;
};

struct NamedTable {
    QualifiedName table;
    std::string alias;
};

struct DerivedTable {
    QueryPtr query;
    std::string alias;
    Names columns;
    bool lateral = false;
};

// OPENXML(text, path) WITH (name type 'path', ...) has the columns' paths as further arguments.
struct ProcedureTable {
    struct Column {
        std::string name;
        TypeName type;
    };
    QualifiedName procedure;
    std::vector<Argument> arguments;
    std::vector<Column> with;
    std::string alias;
    bool lateral = false;
};

// Without `on`, Inner, Left, Right and Full join by foreign key. A bracketed list "(a, b)" is a Cross join.
struct Join {
    enum class Kind { Inner, Left, Right, Full, Cross, CrossApply, OuterApply };
    Kind kind{};
    TableRefPtr left;
    TableRefPtr right;
    ExprPtr on;
};

struct TableRef {
    std::variant<NamedTable, DerivedTable, ProcedureTable, Join> node;
    std::size_t position = 0;
};

struct SelectItem {
    ExprPtr value;        // null for "*" and "t.*"
    QualifiedName starOf; // the "t" of "t.*"
    std::string alias;
    std::string text; // as written, to name a column without an alias; empty for names and aliased items
};

struct Select {
    bool distinct = false;
    ExprPtr top; // FIRST is TOP 1
    ExprPtr startAt;
    std::vector<SelectItem> items;
    std::vector<TableRefPtr> from;
    ExprPtr where;
    Exprs groupBy;
    ExprPtr having;
};

// A chain is flat and goes from left to right: first op rest[0] op rest[1] ...
struct SetOperation {
    enum class Op { Union, UnionAll, Except, Intersect };
    struct Operand {
        Op op{};
        QueryPtr query;
    };
    QueryPtr first;
    std::vector<Operand> rest;
};

struct CommonTable {
    std::string name;
    Names columns;
    QueryPtr query;
};

struct Query {
    std::vector<CommonTable> with;
    bool recursive = false;
    std::variant<Select, SetOperation> body;
    std::vector<OrderItem> orderBy;
    bool forXml = false; // FOR XML RAW, ELEMENTS
    std::size_t position = 0;
};

// Data changes

struct Insert {
    enum class OnExisting { Unspecified, Error, Skip, Update };
    QualifiedName table;
    Names columns;
    OnExisting onExisting = OnExisting::Unspecified;
    bool autoName = false;   // WITH AUTO NAME
    std::vector<Exprs> rows; // VALUES; one empty row for DEFAULT VALUES
    QueryPtr query;
};

struct Assignment {
    Name column;
    ExprPtr value;
};

struct Update {
    ExprPtr top;
    TableRefPtr target; // a NamedTable (perhaps an alias of `from`), or a Join whose columns SET names
    std::vector<Assignment> assignments;
    std::vector<TableRefPtr> from;
    ExprPtr where;
    std::vector<OrderItem> orderBy;
};

struct Delete {
    ExprPtr top;
    NamedTable target;
    std::vector<TableRefPtr> from;
    ExprPtr where;
    std::vector<OrderItem> orderBy;
};

struct Merge {
    struct When {
        enum class Action { Update, Delete, Insert, Skip, RaiseError };
        bool matched = false;
        ExprPtr condition;
        Action action{};
        std::vector<Assignment> assignments; // empty: every column from the source
        Names columns;
        Exprs values; // empty: the source's row
    };
    NamedTable target;
    Names columns;
    bool autoName = false;
    TableRefPtr source;
    ExprPtr on; // null for ON PRIMARY KEY
    std::vector<When> whens;
};

} // namespace StandIn::Sql::Ast
