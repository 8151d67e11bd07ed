// Tables, their columns, constraints and indexes.
#include "StandIn/Server/Catalog/Names.h"
#include "StandIn/Server/Syntax/Grammar.h"

namespace StandIn::Sql::Ast {

// Reads a table from its optional IF NOT EXISTS onward; the caller has taken the words before it
// and passes the kind they stand for.
CreateTable Grammar::TableDefinition(CreateTable::Kind kind) {
    using OnCommit = CreateTable::OnCommit;
    CreateTable table;
    table.kind = kind;
    table.ifNotExists = Accept("if not exists");
    table.table = ObjectName();
    // A '#' at the start of the name makes a plain CREATE TABLE a local temporary one that keeps
    // its rows on commit, unless a clause after the columns says otherwise.
    if (kind == CreateTable::Kind::Base && table.table.name.starts_with('#')) {
        table.kind = CreateTable::Kind::LocalTemporary;
        table.declared = true;
        table.onCommit = OnCommit::PreserveRows;
    }

    Expect("(");
    // Columns and constraints may be mixed in any order, but constraints alone do not make a
    // table.
    do {
        if (AtTableConstraint())
            table.constraints.push_back(TableConstraint());
        else
            table.columns.push_back(Column(true));
    } while (Accept(","));
    if (table.columns.empty())
        Fail("a table needs a column");
    Expect(")");

    OptionalDbspace();
    // This asks for `table.kind`, not the parameter, because a '#' name may have changed it.
    // Without a clause the value set earlier stays.
    if (table.kind != CreateTable::Kind::Base)
        table.onCommit = AcceptOneOf<OnCommit>({{"on commit delete rows", OnCommit::DeleteRows},
                                                {"on commit preserve rows", OnCommit::PreserveRows},
                                                {"not transactional", OnCommit::NotTransactional}})
                             .value_or(table.onCommit);
    return table;
}

// Reads a column for CREATE TABLE and for ALTER TABLE, where the type may be left out. The words
// tested here are those that can follow the name directly; SET and DROP are among them so that
// AlterClause can read them afterwards.
ColumnDefinition Grammar::Column(bool typeRequired) {
    ColumnDefinition column;
    column.name = Identifier();
    if (typeRequired || !AtAny({"null", "not", "default", "set", "drop", "constraint", "check"}))
        column.type = DataType();

    for (;;) {
        // NULL, DEFAULT and the constraints come in any order. Nullability and the default are
        // each taken once; a second one matches no branch, ends the column and is left to the
        // caller. Constraints may repeat.
        if (!column.nullable && AtAny({"null", "not null"})) {
            // For NOT NULL the first call takes NOT and gives false; for NULL it takes nothing and
            // gives true. In both cases the next token is NULL, which Take removes.
            column.nullable = !Accept("not");
            Take();
        } else if (!column.defaultValue && Accept("default")) {
            column.defaultValue = Default();
        } else if (!column.defaultValue && Accept("identity")) {
            // IDENTITY is stored just as Default stores DEFAULT AUTOINCREMENT: a kind and a text,
            // with no tree.
            column.defaultValue = {ColumnDefault::Kind::Autoincrement, {nullptr, "autoincrement"}};
        } else if (!ColumnConstraint(column)) {
            return column;
        }
    }
}

// Recognizes the special defaults by their words and reads anything else as a constant with an
// optional sign. The source text is kept for all of them, the tree only for a constant.
ColumnDefault Grammar::Default() {
    using Kind = ColumnDefault::Kind;
    const std::size_t start = Position();
    ColumnDefault result;
    result.kind = AcceptOneOf<Kind>({{"autoincrement", Kind::Autoincrement},
                                     {"timestamp", Kind::Timestamp},
                                     {"utc timestamp", Kind::UtcTimestamp},
                                     {"last user", Kind::LastUser}})
                      .value_or(Kind::Value);
    if (result.kind == Kind::Value) {
        result.value.tree = AsValue(Signed());
        // A bare name parses as a value, so it has to be refused separately.
        if (std::holds_alternative<Name>(result.value.tree->node))
            FailAt(start, "a default is a constant");
    }
    result.value.text = TextSince(start);
    return result;
}

// Returns false without taking a token if no constraint starts here, which is how Column finds its
// end.
bool Grammar::ColumnConstraint(ColumnDefinition& column) {
    using Kind = Constraint::Kind;
    if (!AtAny({"constraint", "primary key", "unique", "references", "check"}))
        return false;
    Constraint& constraint = column.constraints.emplace_back();
    // A constraint written beside a column covers that column, so its name is filled in instead of
    // being read from a list.
    constraint.columns = {column.name};
    if (Accept("constraint"))
        constraint.name = Identifier();
    if (At("references")) {
        References(constraint);
        return true;
    }
    constraint.kind =
        ExpectOneOf<Kind>({{"primary key", Kind::PrimaryKey}, {"unique", Kind::Unique}, {"check", Kind::Check}});
    if (constraint.kind == Kind::Check)
        constraint.check = CheckCondition();
    else
        Accept("clustered");
    return true;
}

bool Grammar::AtTableConstraint() const {
    return AtAny({"constraint", "primary key", "unique", "foreign key", "not null foreign key", "check"});
}

// Reads a constraint that stands on its own among the columns and names the ones it covers. A
// CHECK gets no column list.
Constraint Grammar::TableConstraint() {
    using Kind = Constraint::Kind;
    Constraint constraint;
    if (Accept("constraint"))
        constraint.name = Identifier();
    if (Accept("check")) {
        constraint.kind = Kind::Check;
        constraint.check = CheckCondition();
    } else if (const auto kind = AcceptOneOf<Kind>({{"primary key", Kind::PrimaryKey}, {"unique", Kind::Unique}})) {
        constraint.kind = *kind;
        Accept("clustered");
        constraint.columns = KeyColumns();
    } else {
        // The foreign key is the last choice, so any other word after CONSTRAINT and its name
        // fails on the missing 'foreign key'.
        constraint.notNull = Accept("not null");
        Expect("foreign key");
        // A name after FOREIGN KEY replaces one given with CONSTRAINT. The column list may be
        // missing and then stays empty.
        if (Peek().IsName())
            constraint.name = Identifier();
        if (At("("))
            constraint.columns = KeyColumns();
        References(constraint);
    }
    return constraint;
}

// Completes a foreign key from REFERENCES onward, for column and table constraints alike. Parent
// columns that are not listed stay empty.
void Grammar::References(Constraint& key) {
    using Action = Constraint::Action;
    const auto action = [this] {
        return ExpectOneOf<Action>({{"restrict", Action::Restrict},
                                    {"cascade", Action::Cascade},
                                    {"set null", Action::SetNull},
                                    {"set default", Action::SetDefault}});
    };

    Expect("references");
    key.kind = Constraint::Kind::ForeignKey;
    key.parent = ObjectName();
    key.parentColumns = OptionalColumnList();
    // The clauses may come in any order; if one is repeated, the last action counts.
    for (;;) {
        if (Accept("on update"))
            key.onUpdate = action();
        else if (Accept("on delete"))
            key.onDelete = action();
        else if (Accept("check on commit"))
            key.checkOnCommit = true;
        else
            return;
    }
}

// Keeps the condition both as a tree and as written. The start is read inside the brackets and the
// text is cut before the closing one is taken, so "check (a > 0)" stores "a > 0".
StoredExpr Grammar::CheckCondition() {
    return Bracketed([this] {
        const std::size_t start = Position();
        return StoredExpr{Condition(), TextSince(start)};
    });
}

IndexColumn Grammar::IndexedColumn() {
    IndexColumn column;
    // A name followed by a bracket is a function call, as in "lower(c) as d": the expression is
    // kept with its text "lower(c)", and the column needs the name d after AS.
    if (Peek(1).key == "(") {
        const std::size_t start = Position();
        column.compute = {ValueExpression(), TextSince(start)};
        Expect("as");
    }
    column.name = Identifier();
    column.descending = !Accept("asc") && Accept("desc");
    return column;
}

// ASC and DESC are allowed in a key but dropped; only IndexedColumn keeps a direction.
Names Grammar::KeyColumns() {
    return Bracketed([this] {
        return CommaList([this] {
            std::string name = Identifier();
            AcceptAny({"asc", "desc"});
            return name;
        });
    });
}

void Grammar::OptionalDbspace() {
    if (!Accept("in"))
        return;
    if (!SameName(Peek().text, "system"))
        Fail("the only dbspace is 'system'");
    Identifier();
}

AlterTable Grammar::TableAlteration() {
    AlterTable alteration{ObjectName(), {}};
    do {
        // "add (a int, b int)" becomes two AddColumn clauses, as if each had its own ADD. It has
        // to be tried before AlterClause, which would take ADD alone and then expect a name.
        if (Accept("add (")) {
            for (ColumnDefinition& column : CommaList([this] { return Column(true); }))
                alteration.clauses.emplace_back(AlterTable::AddColumn{std::move(column)});
            Expect(")");
        } else {
            alteration.clauses.push_back(AlterClause());
        }
    } while (Accept(","));
    return alteration;
}

AlterTable::Clause Grammar::AlterClause() {
    if (Accept("add")) {
        if (AtTableConstraint())
            return AlterTable::AddConstraint{TableConstraint()};
        return AlterTable::AddColumn{Column(true)};
    }
    if (AcceptAny({"alter", "modify"})) {
        AlterTable::AlterColumn clause;
        // In "alter c set default 0" Column reads c, finds no type and stops at SET; the default
        // is then read here into the same column. At most one SET or DROP follows.
        clause.column = Column(false);
        if (Accept("set default"))
            clause.column.defaultValue = Default();
        else if (Accept("drop default"))
            clause.dropDefault = true;
        else if (Accept("drop check"))
            clause.dropCheck = true;
        return clause;
    }
    if (AcceptAny({"drop", "delete"}))
        return DropClause();

    using What = AlterTable::Rename::What;
    Expect("rename");
    std::string name = Identifier();
    // "rename b" gives the table a new name, "rename a to b" a column. Only the word after the
    // first name tells them apart.
    if (!At("to"))
        return AlterTable::Rename{What::Table, {}, std::move(name)};
    Expect("to");
    return AlterTable::Rename{What::Column, std::move(name), Identifier()};
}

// A constraint is identified by what the statement offers: its name, its columns for UNIQUE, or
// the kind alone for PRIMARY KEY and CHECK. No kind means that the name decides. Anything else is
// a column.
AlterTable::Clause Grammar::DropClause() {
    using Kind = Constraint::Kind;
    if (Accept("constraint"))
        return AlterTable::DropConstraint{std::nullopt, Identifier(), {}};
    if (Accept("foreign key"))
        return AlterTable::DropConstraint{Kind::ForeignKey, Identifier(), {}};
    if (Accept("unique"))
        return AlterTable::DropConstraint{Kind::Unique, {}, KeyColumns()};
    if (const auto kind = AcceptOneOf<Kind>({{"primary key", Kind::PrimaryKey}, {"check", Kind::Check}}))
        return AlterTable::DropConstraint{kind, {}, {}};
    return AlterTable::DropColumn{Identifier()};
}

// Reads an index from the optional UNIQUE onward. CLUSTERED is accepted without effect on the
// tree, and the column list needs at least one entry.
CreateIndex Grammar::IndexDefinition() {
    CreateIndex index;
    index.unique = Accept("unique");
    Accept("clustered");
    Expect("index");
    index.ifNotExists = Accept("if not exists");
    index.name = Identifier();
    Expect("on");
    index.table = ObjectName();
    index.columns = Bracketed([this] { return CommaList([this] { return IndexedColumn(); }); });
    OptionalDbspace();
    return index;
}

} // namespace StandIn::Sql::Ast
