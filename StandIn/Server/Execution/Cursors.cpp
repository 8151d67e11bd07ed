// Declaring, opening, fetching and closing cursors, and changing the row that one stands on.
#include "StandIn/Server/Execution/Interpreter.h"
#include "StandIn/Server/Syntax/Parser.h"

namespace StandIn::Sql {
namespace {

template <class Node>
Ast::ExprPtr MakeExpr(Node node) {
    // Built nodes have no place in any source text, hence position 0.
    return std::make_shared<const Ast::Expr>(Ast::Expr{std::move(node), 0});
}

Error NotUpdatable(const std::string& cursor) {
    return {kNotUpdatable, "Cursor '" + cursor + "' is not FOR UPDATE of this table, or the table has no primary key"};
}

// Null if the target of the UPDATE is not a plain table, such as a join. The caller reports that
// as not updatable.
const Ast::NamedTable* TargetOf(const Ast::Update& update) {
    return std::get_if<Ast::NamedTable>(&update.target->node);
}

const Ast::NamedTable* TargetOf(const Ast::Delete& deletion) {
    return &deletion.target;
}

} // namespace

Interpreter::Flow Interpreter::Run(const Ast::DeclareCursor& declaration) {
    // Replaces any cursor of that name in the innermost scope, along with its rows and position. A
    // cursor of the same name further out is only hidden.
    m_scopes.front().cursors[declaration.name] = {declaration.source};
    return Flow::Next;
}

Cursor& Interpreter::GetCursor(const std::string& name) {
    for (Scope& scope : m_scopes)
        if (const auto found = scope.cursors.find(name); found != scope.cursors.end())
            return found->second;
    throw Error(kUnknownCursor, "Cursor '" + name + "' has not been declared");
}

Cursor& Interpreter::GetOpenCursor(const std::string& name) {
    Cursor& cursor = GetCursor(name);
    // The open flag alone is not enough: a cursor opened without hold counts as closed once the
    // server's transaction has changed. It can then be opened again without a CLOSE.
    if (!cursor.IsOpenIn(m_server.transaction))
        throw Error(kCursorNotOpen, "Cursor '" + name + "' is not open");
    return cursor;
}

Code Interpreter::Run(const Ast::OpenCursor& statement) {
    Cursor& cursor = GetCursor(statement.name);
    if (cursor.IsOpenIn(m_server.transaction))
        throw Error(kCursorAlreadyOpen, "Cursor '" + statement.name + "' is already open");
    Open(cursor, statement.withHold);
    return kSuccess;
}

void Interpreter::Open(Cursor& cursor, bool withHold) {
    // Drops everything but the source. The open flag is set only at the end, so a cursor whose
    // query fails stays closed.
    cursor = {cursor.source};
    const Ast::StatementPtr source =
        cursor.source.text ? Parse(Evaluate(cursor.source.text).ToText()) : cursor.source.statement;
    const auto* select = std::get_if<Ast::SelectStatement>(&source->node);

    if (const auto* call = std::get_if<Ast::Call>(&source->node)) {
        Outcome outcome = Invoke(Resolve(call->routine, m_user), Evaluate(call->arguments));
        if (outcome.resultSets.empty())
            throw Error(kInvalidExpression, "Procedure '" + call->routine.name + "' returned no result set");
        // Only the first result set is read; further ones are dropped with the outcome.
        cursor.result = std::move(outcome.resultSets.front());
    } else if (!select || !select->intoVariables.empty() || !select->intoTable.name.empty()) {
        throw Error(kInvalidExpression, "A cursor needs a query or a call");
    } else {
        // A copy, because the tree is shared with later runs and must not gain the key columns.
        Ast::Query query = *select->query;
        auto* block = std::get_if<Ast::Select>(&query.body);
        // In a DISTINCT or grouped query extra columns would change which rows come out, and a
        // body that is not a single select has no list to extend. Such cursors can be read but not
        // used for positioned changes.
        if (select->forUpdate && block && !block->distinct && block->groupBy.empty())
            for (const Ast::TableRefPtr& from : block->from)
                AddKeyColumns(*from, *block, cursor);
        cursor.result = m_queries.Select(cursor.keys.empty() ? *select->query : query, *this);
    }
    cursor.open = true;
    cursor.withHold = withHold;
    cursor.transaction = m_server.transaction;
}

void Interpreter::AddKeyColumns(const Ast::TableRef& from, Ast::Select& select, Cursor& cursor) {
    if (const auto* join = std::get_if<Ast::Join>(&from.node)) {
        AddKeyColumns(*join->left, select, cursor);
        AddKeyColumns(*join->right, select, cursor);
    } else if (const auto* named = std::get_if<Ast::NamedTable>(&from.node)) {
        const TablePtr table = GetTable(named->table);
        const Index* key = table->PrimaryKey();
        // A table without a primary key adds nothing, while the other tables of the join still
        // can.
        if (!key)
            return;
        for (const ColumnId column : key->columns) {
            const std::string& name = table->ColumnWithId(column).name;
            // Keys and select items grow in step, so keys[i] describes column Width() + i. The
            // aliases count on across tables: one key column in the first table and two in the
            // second give @@key1, @@key2 and @@key3.
            cursor.keys.push_back({table->id, name});
            Ast::SelectItem& item = select.items.emplace_back();
            item.value = MakeExpr(Ast::Name{{}, named->alias.empty() ? named->table.name : named->alias, name});
            item.alias = "@@key" + std::to_string(cursor.keys.size());
        }
    }
}

Code Interpreter::Run(const Ast::FetchCursor& statement) {
    Cursor& cursor = GetOpenCursor(statement.name);
    // Checked before Fetch, so a wrong number of targets does not cost a row.
    CheckTargets(statement.into, cursor.Width());
    const Row* row = cursor.Fetch();
    m_session.fetchedRow = row != nullptr;
    // The position has now passed the last row, so a positioned change finds no current row
    // either.
    if (!row)
        return kNoRow;
    AssignRow(statement.into, *row);
    return kSuccess;
}

Code Interpreter::Run(const Ast::CloseCursor& statement) {
    GetOpenCursor(statement.name).open = false;
    return kSuccess;
}

Code Interpreter::Run(const Ast::PositionedChange& statement) {
    const Cursor& cursor = GetOpenCursor(statement.cursor);
    const Row* row = cursor.Current();
    if (!row)
        throw Error(kNoCurrentRow, "Cursor '" + statement.cursor + "' has no current row");
    const Ast::NamedTable* target = std::visit([](const auto& change) { return TargetOf(change); }, statement.change);
    if (!target)
        throw NotUpdatable(statement.cursor);
    const ObjectId table = GetTable(target->table)->id;

    // Holds the key values as variables and must last until the change at the end has run.
    const InnerScope scope(*this);
    Ast::ExprPtr where;
    NameMap<bool> seen; // a table joined to itself is changed in its first role
    // Walks the key columns behind the visible ones: with a width of 3 and two keys, columns 3 and
    // 4 belong to keys[0] and keys[1]. For a key column id this builds id = @@key1, joined by AND
    // with the rest.
    for (std::size_t i = cursor.Width(); i < row->size(); ++i) {
        const Cursor::KeyColumn& key = cursor.keys[i - cursor.Width()];
        if (key.table != table || !seen.emplace(key.name, true).second)
            continue;
        const ResultColumn& column = cursor.result.columns[i];
        Declare(column.name, column.type, (*row)[i]);
        const Ast::ExprPtr equal =
            MakeExpr(Ast::Comparison{Ast::Comparison::Op::Equal, MakeExpr(Ast::Name{{}, {}, key.name}),
                                     MakeExpr(Ast::Name{{}, {}, column.name})});
        where = where ? MakeExpr(Ast::Logical{Ast::Logical::Op::And, {where, equal}}) : equal;
    }
    if (!where)
        throw NotUpdatable(statement.cursor);
    // The change is taken by value, so the condition goes into a copy and the shared tree stays as
    // parsed. The status comes from the change itself.
    return std::visit(
        [&](auto change) {
            change.where = where;
            return Run(change);
        },
        statement.change);
}

} // namespace StandIn::Sql
