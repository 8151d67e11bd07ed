// Turns the definitions of columns and constraints into their descriptions, for CREATE TABLE and ALTER TABLE alike.
#include <algorithm>

#include "StandIn/Server/Execution/Schema/Statements.h"

namespace StandIn::Sql::Schema {
namespace {

using ConstraintKind = Ast::Constraint::Kind;

// Constants are evaluated once, as nearly every inserted row takes some.
std::optional<Value> ConstantOf(const Ast::Expr& expression) {
    // A negative number is parsed as a minus sign applied to a literal, so this one level of
    // negation is looked through. Anything deeper is no constant.
    const auto* negation = std::get_if<Ast::Unary>(&expression.node);
    const bool negative = negation && negation->op == Ast::Unary::Op::Negate;
    const auto* literal = std::get_if<Ast::Literal>(negative ? &negation->operand->node : &expression.node);
    using enum Ast::Literal::Kind;
    // The sign is put before the digits and both are parsed together, so minus 5 becomes the text
    // -5 and then one number.
    if (literal && (literal->kind == Integer || literal->kind == Decimal))
        return ParseNumber((negative ? "-" : "") + literal->text);
    // A negated string is left to be evaluated as an expression. A negated NULL is still NULL, so
    // the next test ignores the sign.
    if (literal && !negative && literal->kind == String)
        return Value::Text(literal->text);
    if (literal && literal->kind == Null)
        return Value();
    return std::nullopt;
}

// The name that the server makes up for a key without one.
std::string FreeName(const Table& table, const std::string& stem) {
    // The plain stem is tried first. The leading 1 of the counter is cut off to keep the zeros, so
    // if t and t001 are taken, 1002 gives t002.
    std::string name = stem;
    for (int number = 1001; HasConstraintNamed(table, name); ++number)
        name = stem + std::to_string(number).substr(1);
    return name;
}

void AddUniqueKey(Table& table, const Ast::Constraint& definition, Index key) {
    key.columns = ColumnIds(table, definition.columns);
    if (definition.kind == ConstraintKind::PrimaryKey) {
        key.kind = IndexKind::PrimaryKey;
        if (key.name.empty())
            key.name = FreeName(table, table.name);
    } else {
        key.kind = IndexKind::UniqueConstraint;
        // Table t with columns a and b gives the name t UNIQUE (a,b). This name is not varied, so
        // a second unnamed key over the same columns in the same order fails below.
        if (key.name.empty()) {
            for (const std::string& column : definition.columns)
                key.name += (key.name.empty() ? table.name + " UNIQUE (" : ",") + column;
            key.name += ")";
            if (table.FindIndex(key.name))
                throw Error(kIndexNameTaken, "Index name '" + key.name + "' not unique");
        }
    }
    // Columns of a unique key cannot be null. Only the description changes here; rows already
    // stored are tested by StoreAndValidate.
    for (const ColumnId column : key.columns)
        table.columns[table.PositionOf(column)].nullable = false;
    table.indexes.push_back(std::move(key));
}

// Kinds within one family may refer to each other, such as two integers of different size or two
// kinds of text. Lengths are not compared.
bool CanRefer(const Type& child, const Type& parent) {
    return child.kind == parent.kind || (child.IsInteger() && parent.IsInteger()) ||
           (child.IsText() && parent.IsText()) || (child.IsBinary() && parent.IsBinary());
}

ReferentialAction DeleteAction(const Ast::Constraint& definition) {
    using enum Ast::Constraint::Action;
    // ON UPDATE allows only RESTRICT, and ON DELETE SET DEFAULT is refused, which leaves RESTRICT,
    // CASCADE and SET NULL for the lines below.
    if (definition.onUpdate != Restrict || definition.onDelete == SetDefault)
        throw NotSupported("this referential action");
    if (definition.onDelete == Restrict)
        return ReferentialAction::Restrict;
    return definition.onDelete == Cascade ? ReferentialAction::Cascade : ReferentialAction::SetNull;
}

void AddForeignKey(Table& table, const Ast::Constraint& definition, Index key, const SchemaContext& context) {
    // A table that refers to itself may not be stored yet.
    const auto& [owner, name] = definition.parent;
    // A parent named without an owner means this table if the names match, even if another table
    // of that name could be found.
    const bool toItself =
        SameName(name, table.name) && (owner.empty() || SameName(owner, context.catalog.GetUser(table.owner)->name));
    const TablePtr other = toItself ? nullptr : GetTableOfKind(Ast::ObjectKind::Table, definition.parent, context);
    // The pointer in other keeps a foreign parent alive while this reference is used.
    const Table& parent = toItself ? table : *other;
    if (table.IsTemporary() || parent.IsTemporary())
        throw NotSupported("foreign keys of temporary tables");
    context.catalog.Require(context.user, parent, Right::References);

    // Without parent columns the key refers to the parent's primary key, and its columns are taken
    // in the order of that key.
    if (!definition.parentColumns.empty())
        key.parentColumns = ColumnIds(parent, definition.parentColumns);
    else if (parent.PrimaryKey())
        key.parentColumns = parent.PrimaryKey()->columns;
    else
        throw Error(kNoPrimaryKey, "Table '" + parent.name + "' has no primary key");

    // Without columns of its own the key uses those that bear the names of the parent's columns.
    // Nothing is created: ColumnIds throws if this table lacks one.
    Ast::Names names = definition.columns;
    if (names.empty())
        for (const ColumnId column : key.parentColumns)
            names.push_back(parent.ColumnWithId(column).name);
    key.columns = ColumnIds(table, names);
    if (key.columns.size() != key.parentColumns.size())
        throw Error(kColumnCountDiffers, "Number of columns does not match the referenced key");
    // The referenced columns must together form a unique key of the parent, though they may be
    // listed in another order than in that key.
    if (!FindUniqueKey(parent, key.parentColumns))
        throw Error(kForeignKeyTypeDiffers, "The referenced columns are no key of table '" + parent.name + "'");
    // Columns are paired by position, so (a, b) referring to (x, y) compares a with x and b with
    // y. The counts were found equal above.
    for (std::size_t i = 0; i < names.size(); ++i)
        if (!CanRefer(table.ColumnWithId(key.columns[i]).type, parent.ColumnWithId(key.parentColumns[i]).type))
            throw Error(kForeignKeyTypeDiffers,
                        "Column '" + names[i] + "' in foreign key has a different definition than primary key");

    key.kind = IndexKind::ForeignKey;
    // For a table that refers to itself this is its own id, so the table must have been given one
    // before its constraints are added.
    key.parent = parent.id;
    key.onDelete = DeleteAction(definition);
    key.checkOnCommit = definition.checkOnCommit;
    key.notNull = definition.notNull;
    // An unnamed key is called after the parent, but the name has to be free in this table. The
    // second unnamed key to parent p becomes p001 if p is taken.
    if (key.name.empty())
        key.name = FreeName(table, parent.name);
    table.indexes.push_back(std::move(key));
}

} // namespace

Column& AddColumn(Table& table, const Ast::ColumnDefinition& definition, const SchemaContext& context) {
    if (table.FindColumn(definition.name))
        throw AlreadyExists(definition.name);
    Column column;
    column.name = definition.name;
    column.type = ResolveType(*definition.type);
    // If the definition does not say, a column admits nulls, except one of type BIT.
    column.nullable = definition.nullable.value_or(column.type.kind != TypeKind::Bit);
    // SetDefault reads the column's name and type, so both are set before this.
    if (definition.defaultValue)
        SetDefault(column, *definition.defaultValue, context);
    return table.AddColumn(std::move(column));
}

void SetDefault(Column& column, const Ast::ColumnDefault& definition, const SchemaContext& context) {
    column.defaultText = definition.value.text;
    // The column may have had another default before; its constant must not outlive it.
    column.constant = {};
    using Kind = Ast::ColumnDefault::Kind;
    if (definition.kind == Kind::Autoincrement) {
        if (!column.type.IsNumeric())
            throw Error(kConversionFailed, "Column '" + column.name + "' cannot be numbered");
        column.defaultKind = DefaultKind::AutoIncrement;
    } else if (definition.kind == Kind::Timestamp || definition.kind == Kind::UtcTimestamp) {
        // Both kinds of timestamp become Stamp, so the kind alone does not tell them apart.
        column.defaultKind = DefaultKind::Stamp;
    } else if (definition.kind != Kind::Value) {
        throw NotSupported("DEFAULT " + column.defaultText);
    } else if (const auto constant = ConstantOf(*definition.value.tree)) {
        column.defaultKind = DefaultKind::Constant;
        column.constant = *constant;
    } else {
        // An expression is checked when it is defined, without a table, and evaluated later for
        // each row that needs it.
        context.queries.Check(*definition.value.tree, context.environment);
        column.defaultKind = DefaultKind::Expression;
    }
}

void AddConstraint(Table& table, const Ast::Constraint& definition, const SchemaContext& context) {
    // These tests come before anything is added, so a refused constraint leaves the table's
    // description unchanged.
    if (definition.kind == ConstraintKind::PrimaryKey && table.PrimaryKey())
        throw Error(kSecondPrimaryKey, "Table '" + table.name + "' already has a primary key");
    if (!definition.name.empty() && HasConstraintNamed(table, definition.name))
        throw AlreadyExists(definition.name);

    if (definition.kind == ConstraintKind::Check) {
        // The condition is checked against the table as described so far, so the columns it uses
        // must have been added already.
        context.queries.Check(*definition.check.tree, table, context.environment);
        Check& check = table.checks.emplace_back(Check{definition.name, definition.check.text, {}});
        // A check keeps at most one column, the first of those listed.
        if (!definition.columns.empty())
            check.column = ColumnIds(table, definition.columns).front();
        return;
    }
    // The name may still be empty here; the two functions below make one up. The id is drawn from
    // the catalogue in either case.
    Index key;
    key.id = context.catalog.NewId();
    key.name = definition.name;
    if (definition.kind == ConstraintKind::ForeignKey)
        AddForeignKey(table, definition, std::move(key), context);
    else
        AddUniqueKey(table, definition, std::move(key));
}

// The ids keep the order of the names, which AddForeignKey relies on to pair columns. An unknown
// name throws in ColumnPosition.
std::vector<ColumnId> ColumnIds(const Table& table, const Ast::Names& names) {
    std::vector<ColumnId> ids;
    for (const std::string& name : names) {
        const ColumnId id = table.columns[ColumnPosition(table, name)].id;
        // Repetition is judged by id, so two spellings that find the same column count as a
        // duplicate.
        if (std::ranges::count(ids, id))
            throw Error(kSyntaxError, "Column '" + name + "' is listed twice");
        ids.push_back(id);
    }
    return ids;
}

// Keys, indexes and checks share one set of names. Unnamed checks have an empty name, which is why
// AddConstraint does not ask about an empty one.
bool HasConstraintNamed(const Table& table, const std::string& name) {
    return table.FindIndex(name) ||
           std::ranges::any_of(table.checks, [&](const Check& check) { return SameName(check.name, name); });
}

} // namespace StandIn::Sql::Schema
