// INSERT, UPDATE, DELETE and MERGE, each after its first word.
#include "StandIn/Server/Syntax/Grammar.h"

namespace StandIn::Sql::Ast {

// Turns the words of a data change into one syntax node by recursive descent. Clauses are consumed
// in the order in which they are written, so the order of the calls is the grammar. UPDATE and
// DELETE read their own beginnings and share RowsToChange for the rest. INSERT and MERGE share
// ValuesRow, and the SET lists of UPDATE and MERGE both go through Assignments.
Insert Grammar::InsertStatement() {
    using OnExisting = Insert::OnExisting;
    Insert insert;
    Accept("into");
    insert.table = ObjectName();
    // A bracket after the table can open a column list or a query, so a query is ruled out first.
    if (!AtQuery(1))
        insert.columns = OptionalColumnList();
    if (Accept("on existing"))
        insert.onExisting = ExpectOneOf<OnExisting>(
            {{"error", OnExisting::Error}, {"skip", OnExisting::Skip}, {"update", OnExisting::Update}});

    if (Accept("values")) {
        insert.rows = CommaList([this] { return ValuesRow(); });
    } else {
        insert.autoName = Accept("with auto name");
        insert.query = QueryExpression();
    }
    return insert;
}

Grammar::StatementNode Grammar::UpdateStatement() {
    Update update;
    update.top = OptionalTop();
    update.target = CrossedTables();
    Expect("set");
    update.assignments = Assignments();
    return RowsToChange(std::move(update));
}

Grammar::StatementNode Grammar::DeleteStatement() {
    Delete deletion;
    deletion.top = OptionalTop();
    // This FROM belongs to the target. A second one, as in DELETE FROM t FROM u, is left for
    // RowsToChange.
    Accept("from");
    deletion.target = AliasedTable(ObjectName());
    return RowsToChange(std::move(deletion));
}

template <class Change>
Grammar::StatementNode Grammar::RowsToChange(Change change) {
    // This has to be tried before the plain WHERE, which would take the first word and read the
    // rest as a condition. A positioned change has no FROM or ORDER BY after it.
    if (Accept("where current of"))
        return PositionedChange{std::move(change), Identifier()};
    change.from = OptionalFrom();
    if (Accept("where"))
        change.where = Condition();
    change.orderBy = OptionalOrderBy();
    return change;
}

Merge Grammar::MergeStatement() {
    Merge merge;
    Expect("into");
    merge.target = AliasedTable(ObjectName());
    merge.columns = OptionalColumnList();
    Expect("using");
    merge.autoName = Accept("with auto name");
    merge.source = TableOperand();
    Expect("on");
    // ON PRIMARY KEY leaves the condition unset.
    if (!Accept("primary key"))
        merge.on = Condition();
    // The body runs before the test, so a MERGE without a WHEN branch is an error.
    do
        merge.whens.push_back(MergeBranch());
    while (AtAny({"when matched", "when not matched"}));
    return merge;
}

Merge::When Grammar::MergeBranch() {
    using Action = Merge::When::Action;
    Merge::When when;
    when.matched = ExpectOneOf<bool>({{"when matched", true}, {"when not matched", false}});
    if (Accept("and"))
        when.condition = Condition();
    Expect("then");

    if (Accept("skip")) {
        when.action = Action::Skip;
    } else if (Accept("raiserror")) {
        when.action = Action::RaiseError;
        // The error number is accepted but not kept.
        if (Peek().kind == Token::Kind::Integer)
            Take();
    } else if (when.matched) {
        when.action = ExpectOneOf<Action>({{"update", Action::Update}, {"delete", Action::Delete}});
        if (when.action == Action::Update && Accept("set"))
            when.assignments = Assignments();
    } else {
        Expect("insert");
        when.action = Action::Insert;
        when.columns = OptionalColumnList();
        // INSERT may stand alone, which leaves columns and values empty, but a column list must be
        // followed by VALUES.
        if (!when.columns.empty() || At("values")) {
            Expect("values");
            when.values = ValuesRow();
        }
    }
    return when;
}

ExprPtr Grammar::ValueOrDefault() {
    return At("default") ? MakeExpr(DefaultValue{}, Take().begin) : ValueExpression();
}

Exprs Grammar::ValuesRow() {
    return Bracketed([this] { return CommaList([this] { return ValueOrDefault(); }); });
}

std::vector<Assignment> Grammar::Assignments() {
    return CommaList([this] {
        const ExprPtr target = NameOrCall();
        const auto* column = std::get_if<Name>(&target->node);
        // NameOrCall can also yield a call, which is no target for an assignment. The column is
        // dereferenced below, so this failure must not return.
        if (!column)
            FailAt(target->position, "expected a column");
        Expect("=");
        return Assignment{*column, ValueOrDefault()};
    });
}

} // namespace StandIn::Sql::Ast
