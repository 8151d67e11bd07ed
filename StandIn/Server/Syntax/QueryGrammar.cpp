// SELECT, its set operations and its FROM clause.
#include "StandIn/Server/Catalog/Names.h"
#include "StandIn/Server/Syntax/Grammar.h"

namespace StandIn::Sql::Ast {
namespace {

template <class Node>
TableRefPtr MakeTable(Node node, std::size_t position) {
    return std::make_shared<const TableRef>(TableRef{std::move(node), position});
}

} // namespace

SelectStatement Grammar::QueryStatement() {
    SelectStatement statement;
    statement.query = QueryExpression(&statement);
    if (Accept("for update")) {
        statement.forUpdate = true;
        if (Accept("of"))
            CommaList([this] { return NameOrCall(); });
    } else {
        Accept("for read only");
    }
    return statement;
}

QueryPtr Grammar::QueryExpression(SelectStatement* statement) {
    using Op = SetOperation::Op;
    const Nested nested(*this);
    Query query;
    query.position = Position();
    if (At("with") && m_subqueries > 0)
        Fail("WITH inside a subquery");
    if (Accept("with")) {
        query.recursive = Accept("recursive");
        query.with = CommaList([this] {
            CommonTable table{Identifier(), OptionalColumnList(), nullptr};
            Expect("as");
            table.query = BracketedQuery();
            return table;
        });
    }

    SetOperation operation{QueryOperand(statement), {}};
    while (const auto op = AcceptOneOf<Op>({{"union all", Op::UnionAll},
                                            {"union", Op::Union},
                                            {"except", Op::Except},
                                            {"intersect", Op::Intersect}})) {
        Accept("distinct");
        operation.rest.push_back({*op, QueryOperand(nullptr)});
    }
    const std::size_t orderPosition = Position();
    query.orderBy = OptionalOrderBy();
    query.forXml = Accept("for xml raw , elements");

    if (!operation.rest.empty()) {
        query.body = std::move(operation);
    } else if (query.with.empty() && query.orderBy.empty() && !query.forXml) {
        return operation.first;
    } else if (operation.first->with.empty() && operation.first->orderBy.empty()) {
        query.body = operation.first->body;
    } else {
        FailAt(orderPosition, "WITH or ORDER BY both inside and outside the brackets");
    }
    return std::make_shared<const Query>(std::move(query));
}

QueryPtr Grammar::BracketedQuery() {
    const InSubquery inSubquery(*this);
    return Bracketed([this] { return QueryExpression(); });
}

QueryPtr Grammar::QueryOperand(SelectStatement* statement) {
    if (At("("))
        return BracketedQuery();
    Query query;
    query.position = Position();
    query.body = SelectBlock(statement);
    return std::make_shared<const Query>(std::move(query));
}

Select Grammar::SelectBlock(SelectStatement* statement) {
    Select select;
    Expect("select");
    select.distinct = !Accept("all") && Accept("distinct");
    select.top = OptionalTop();
    if (select.top && Accept("start at"))
        select.startAt = RowCount();
    select.items = CommaList([&] { return SelectListItem(statement); });

    if (statement && !statement->intoVariables.empty()) {
        if (statement->intoVariables.size() != select.items.size())
            Fail("a SELECT either assigns variables or returns values");
    } else if (statement && Accept("into")) {
        Into(*statement);
    }
    select.from = OptionalFrom();
    if (Accept("where"))
        select.where = Condition();
    if (Accept("group by"))
        select.groupBy = ValueList();
    if (Accept("having"))
        select.having = Condition();
    return select;
}

SelectItem Grammar::SelectListItem(SelectStatement* statement) {
    SelectItem item;
    if (Accept("*"))
        return item;
    if (Peek(1).key == "." && (Peek(2).key == "*" || (Peek(3).key == "." && Peek(4).key == "*"))) {
        item.starOf.name = Identifier();
        if (!At(". *") && Accept("."))
            item.starOf = {std::move(item.starOf.name), Identifier()};
        Expect(". *");
        return item;
    }
    if (m_transactSql && Peek(1).key == "=") {
        std::string name = IdentifierOrString();
        Take();
        if (statement && name.starts_with('@'))
            statement->intoVariables.push_back(std::move(name));
        else
            item.alias = std::move(name);
        item.value = ValueExpression();
        return item;
    }

    const std::size_t start = Position();
    item.value = ValueExpression();
    item.alias = Accept("as") ? IdentifierOrString() : OptionalIdentifier();
    if (item.alias.empty() && !std::holds_alternative<Name>(item.value->node))
        item.text = TextSince(start);
    return item;
}

void Grammar::Into(SelectStatement& statement) {
    statement.temporary = Accept("local temporary table") || Peek().text.starts_with('#');
    if (statement.temporary || Accept("table") || Peek(1).key == ".") {
        statement.intoTable = ObjectName();
    } else {
        Accept("variable");
        statement.intoVariables = IdentifierList();
    }
}

// A name is read alone, or it would call the bracket that may open the select list.
ExprPtr Grammar::RowCount() {
    const std::size_t position = Position();
    return Peek().IsName() ? MakeExpr(Name{{}, {}, Identifier()}, position) : AsValue(Primary());
}

ExprPtr Grammar::OptionalTop() {
    if (At("first"))
        return MakeExpr(Literal{Literal::Kind::Integer, "1"}, Take().begin);
    return Accept("top") ? RowCount() : nullptr;
}

std::vector<TableRefPtr> Grammar::OptionalFrom() {
    return Accept("from") ? CommaList([this] { return JoinedTables(); }) : std::vector<TableRefPtr>();
}

TableRefPtr Grammar::JoinedTables() {
    const Nested nested(*this);
    Chain chain(*this);
    TableRefPtr left = TableOperand();
    while (const auto kind = JoinOperator()) {
        Join join{*kind, left, TableOperand(), nullptr};
        const bool takesCondition =
            kind != Join::Kind::Cross && kind != Join::Kind::CrossApply && kind != Join::Kind::OuterApply;
        if (takesCondition && Accept("on"))
            join.on = Condition();
        chain.Link();
        left = MakeTable(std::move(join), left->position);
    }
    return left;
}

TableRefPtr Grammar::CrossedTables() {
    Chain chain(*this);
    TableRefPtr tables = JoinedTables();
    while (Accept(",")) {
        tables = MakeTable(Join{Join::Kind::Cross, tables, JoinedTables(), nullptr}, tables->position);
        chain.Link();
    }
    return tables;
}

std::optional<Join::Kind> Grammar::JoinOperator() {
    using Kind = Join::Kind;
    return AcceptOneOf<Kind>({{"join", Kind::Inner},
                              {"inner join", Kind::Inner},
                              {"left outer join", Kind::Left},
                              {"left join", Kind::Left},
                              {"right outer join", Kind::Right},
                              {"right join", Kind::Right},
                              {"full outer join", Kind::Full},
                              {"full join", Kind::Full},
                              {"cross join", Kind::Cross},
                              {"cross apply", Kind::CrossApply},
                              {"outer apply", Kind::OuterApply}});
}

TableRefPtr Grammar::TableOperand() {
    const std::size_t position = Position();
    const bool lateral = Accept("lateral");
    if (At("(") && AtQuery(1))
        return MakeTable(Derived(lateral), position);
    if (lateral) {
        ProcedureTable table = Bracketed([this] { return ProcedureInFrom(ObjectName()); });
        table.lateral = true;
        Accept("as");
        table.alias = Identifier();
        return MakeTable(std::move(table), position);
    }
    if (At("("))
        return Bracketed([this] { return CrossedTables(); });

    QualifiedName name = At("openxml") ? QualifiedName{{}, Take().key} : ObjectName();
    if (!At("("))
        return MakeTable(AliasedTable(std::move(name)), position);
    ProcedureTable table = ProcedureInFrom(std::move(name));
    table.alias = OptionalAlias();
    return MakeTable(std::move(table), position);
}

DerivedTable Grammar::Derived(bool lateral) {
    QueryPtr query = BracketedQuery();
    Accept("as");
    return {std::move(query), Identifier(), OptionalColumnList(), lateral};
}

ProcedureTable Grammar::ProcedureInFrom(QualifiedName name) {
    ProcedureTable table;
    const bool isXml = SameName(name.name, "openxml");
    table.procedure = std::move(name);
    table.arguments = BracketedArguments();
    if (isXml && (table.arguments.size() != 2 || !At("with (")))
        Fail("OPENXML takes a text, a path and a WITH clause");
    if (Accept("with (")) {
        table.with = CommaList([&] {
            ProcedureTable::Column column{Identifier(), DataType()};
            if (isXml) {
                const std::size_t position = Position();
                table.arguments.push_back({{}, MakeExpr(Literal{Literal::Kind::String, StringLiteral()}, position)});
            }
            return column;
        });
        Expect(")");
    }
    return table;
}

// Nothing runs side by side here, so locking hints are read and dropped.
NamedTable Grammar::AliasedTable(QualifiedName name) {
    NamedTable table{std::move(name), OptionalAlias()};
    if (Accept("with (")) {
        do
            Expect("xlock");
        while (Accept(","));
        Expect(")");
    } else {
        AcceptAny({"holdlock", "noholdlock"});
    }
    return table;
}

std::string Grammar::OptionalAlias() {
    return Accept("as") ? Identifier() : OptionalIdentifier();
}

} // namespace StandIn::Sql::Ast
