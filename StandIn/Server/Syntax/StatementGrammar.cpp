// Batches, blocks and procedural statements. Watcom SQL separates statements by semicolons and closes each construct
// with a word of its own; Transact-SQL does neither.
#include "StandIn/Server/Catalog/Names.h"
#include "StandIn/Server/Error.h"
#include "StandIn/Server/Syntax/Grammar.h"

namespace StandIn::Sql::Ast {
namespace {

// Wraps statements in a block that opens no scope, so that several can pass where one node is
// expected.
Block Unscoped(Statements body) {
    Block block;
    block.scoped = false;
    block.body = std::move(body);
    return block;
}

// Finds the first item of a cursor's query that is an expression, not a plain name, and has no
// alias. Items without a value are passed over. A cursor on a call or a variable has no SELECT to
// look at and gives null, the same answer as when each item has a name. The pointer leads into the
// tree of `source` and lives only as long as that does.
const SelectItem* FirstUnnamedItem(const CursorSource& source) {
    const auto* select = source.statement ? std::get_if<SelectStatement>(&source.statement->node) : nullptr;
    if (!select)
        return nullptr;
    const Query* first = select->query.get();
    // In a UNION the items of the first branch count: for (A union B) union C the loop walks down
    // to A.
    while (const auto* operation = std::get_if<SetOperation>(&first->body))
        first = operation->first.get();
    for (const SelectItem& item : std::get<Select>(first->body).items)
        if (item.value && item.alias.empty() && !std::holds_alternative<Name>(item.value->node))
            return &item;
    return nullptr;
}

} // namespace

// A semicolon right before the end closes the batch, so "select 1;" is one statement and comes
// back without a block round it. Text that follows a statement with no semicolon between them is
// left unread for the caller.
StatementPtr Grammar::Batch() {
    Statements statements;
    do
        statements.push_back(AnyStatement());
    while (Accept(";") && !AtEnd());
    return statements.size() == 1 ? statements.front() : MakeStatement(Unscoped(std::move(statements)), 0);
}

// Parses a body with its own dialect, loop count and labels, so that a LEAVE or BREAK in it cannot
// refer to a loop around the CREATE statement. The outer values come back once the body has been
// read, and the enclosing text goes on in its own dialect.
StatementPtr Grammar::RoutineBody(bool transactSql) {
    const std::size_t position = Position();
    const bool outerDialect = std::exchange(m_transactSql, transactSql);
    const int outerLoops = std::exchange(m_loops, 0);
    Names outerLabels = std::exchange(m_labels, {});

    // A Watcom body is one compound statement, with or without a label: "begin" or "name : begin".
    // AnyStatement would take other statements too, so they are turned away first.
    if (!transactSql && !At("begin") && !(Peek(1).key == ":" && Peek(2).key == "begin"))
        Fail("expected 'begin'");
    StatementPtr body = transactSql ? MakeStatement(Unscoped(StatementList()), position) : AnyStatement();
    // One token may be left over, such as a final semicolon, and stays unread. More than that
    // means that StatementList stopped early, at a semicolon or a stray closing word.
    if (transactSql && !AtEnd() && Peek(1).kind != Token::Kind::End)
        Fail("a Transact-SQL routine has no semicolons and runs to the end of the text");

    m_transactSql = outerDialect;
    m_loops = outerLoops;
    m_labels = std::move(outerLabels);
    return body;
}

// Looks without taking: these words close or divide the constructs around a statement, and the
// rule that opened the construct reads them. RETURN, RAISERROR and EXECUTE also use this to tell
// whether a value follows.
bool Grammar::AtEndOfStatement() const {
    return AtEnd() || AtAny({";", "end", "endif", "else", "elseif", "when", "exception"});
}

// `declarations` is true for the start of a compound statement and turns false at the first
// statement that is not a DECLARE. In Watcom SQL "declare a int; set a = 1; declare b int"
// therefore fails at the second DECLARE, while Transact-SQL takes it anywhere. The list may be
// empty.
Statements Grammar::StatementList(bool declarations) {
    Statements statements;
    while (!AtEndOfStatement()) {
        if (!At("declare"))
            declarations = false;
        else if (!declarations && !m_transactSql)
            Fail("declarations come directly after BEGIN");
        statements.push_back(AnyStatement());
        // A Watcom statement without a semicolon ends the list, so the last one before END may go
        // without; if something else follows, the caller's Expect of the closing word reports it.
        // Transact-SQL goes straight on to the next statement.
        if (!m_transactSql && !Accept(";"))
            break;
    }
    return statements;
}

// The one statement that Transact-SQL's IF, ELSE and WHILE control.
Statements Grammar::Controlled() {
    return {AnyStatement()};
}

// Tries the kinds of statement in turn, from those that need a look beyond the first word to
// ProceduralStatement, which fails if nothing fits. The position is read before any token is
// taken, so that the node points at its first word, or at its label.
StatementPtr Grammar::AnyStatement() {
    const Nested nested(*this);
    const std::size_t position = Position();
    if (!m_transactSql && Peek(1).key == ":") {
        const std::string label = Identifier();
        Take();
        // The label is known only while its own statement is parsed, so a jump can name just the
        // constructs around it. It is kept folded because JumpStatement folds the name it looks
        // for.
        m_labels.push_back(FoldName(label));
        StatementNode node = Labelled(label);
        m_labels.pop_back();
        // The label may be repeated after the closing word. A different name is not taken and is
        // left to the caller.
        if (Peek().IsName() && SameName(Peek().text, label))
            Take();
        return MakeStatement(std::move(node), position);
    }
    // "x = call f(1)" has no leading keyword, so two tokens of look-ahead identify it. It becomes
    // a call of f that returns into x.
    if (Peek(1).key == "=" && Peek(2).key == "call") {
        std::string variable = Identifier();
        Expect("= call");
        return MakeStatement(CallStatement(std::move(variable)), position);
    }
    if (AtAny({"begin", "loop", "while", "for"}))
        return MakeStatement(Labelled({}), position);
    if (auto outside = OutsideStatement())
        return MakeStatement(std::move(*outside), position);
    if (auto data = DataStatement())
        return MakeStatement(std::move(*data), position);
    return MakeStatement(ProceduralStatement(), position);
}

// Gives nothing, and takes nothing, if no word fits, so that AnyStatement can try the next group.
// SELECT, CREATE and ALTER are only looked at, since their rules read the word themselves; the
// other words are taken here.
std::optional<Grammar::StatementNode> Grammar::DataStatement() {
    if (AtAny({"select", "with", "("}))
        return QueryStatement();
    if (Accept("insert"))
        return InsertStatement();
    if (Accept("update"))
        return UpdateStatement();
    if (Accept("delete"))
        return DeleteStatement();
    if (Accept("merge"))
        return MergeStatement();
    if (At("create"))
        return CreateStatement();
    if (At("alter"))
        return AlterStatement();
    if (Accept("drop"))
        return DropStatement();
    // The condition asks whether a word was found, not which one: GRANT gives an optional that
    // holds false, and that still counts as found.
    if (const auto revoke = AcceptOneOf<bool>({{"grant", false}, {"revoke", true}}))
        return GrantOrRevoke(*revoke);
    if (Accept("comment on"))
        return Definition{CommentStatement()};
    if (Accept("truncate table"))
        return Definition{Truncate{ObjectName()}};
    if (Accept("refresh materialized view"))
        return Definition{AlterObject{ObjectKind::MaterializedView, ObjectName(), AlterObject::Action::Refresh}};
    return std::nullopt;
}

Grammar::StatementNode Grammar::ProceduralStatement() {
    using Kind = Transaction::Kind;
    if (Accept("set"))
        return SetStatement();
    if (Accept("declare"))
        return Declaration();
    if (Accept("if"))
        return IfStatement();
    if (Accept("case"))
        return CaseStatement();
    if (AtAny({"leave", "break", "continue"}))
        return JumpStatement();
    if (Accept("return")) {
        // With no semicolons, a reserved word after a Transact-SQL RETURN starts the next
        // statement: "return select 1" is a bare RETURN and a SELECT. NULL, CAST and CASE are
        // reserved too but begin a value.
        const bool bare = AtEndOfStatement() || (m_transactSql && Peek().reserved && !AtAny({"null", "cast", "case"}));
        return Return{bare ? nullptr : ValueExpression()};
    }
    if (Accept("call"))
        return CallStatement({});
    if (AcceptAny({"execute", "exec"}))
        return ExecuteStatement();
    if (Accept("open"))
        return OpenCursor{Identifier(), Accept("with hold")};
    if (Accept("fetch"))
        return FetchStatement();
    if (Accept("close"))
        return CloseCursor{Identifier()};
    // The longer phrase comes first; otherwise the word CURSOR would be left for Identifier to
    // read as the name.
    if (AcceptAny({"deallocate cursor", "deallocate"})) {
        Identifier();
        return Unscoped({}); // a cursor goes with its block
    }
    if (Accept("signal"))
        return Signal{Identifier()};
    if (Accept("resignal"))
        return Signal{OptionalIdentifier()};
    if (Accept("raiserror"))
        return RaiseErrorStatement();
    if (Accept("trigger event"))
        return TriggerEvent{ObjectName(), At("(") ? BracketedArguments() : std::vector<Argument>()};
    // "rollback to savepoint" has to be tried before the plain ROLLBACK below, which would take
    // the first word and leave "to savepoint" behind.
    if (const auto kind = AcceptOneOf<Kind>({{"savepoint", Kind::Savepoint},
                                             {"release savepoint", Kind::ReleaseSavepoint},
                                             {"rollback to savepoint", Kind::RollbackToSavepoint}}))
        return Transaction{*kind, OptionalIdentifier()};

    // The last choice of all statements, so text that fits no rule fails here.
    const Kind kind = ExpectOneOf<Kind>({{"commit", Kind::Commit}, {"rollback", Kind::Rollback}});
    Accept("work");
    return Transaction{kind, {}};
}

// Reads the constructs that may carry a label; an empty one means none was given. Transact-SQL has
// only BEGIN and WHILE of these.
Grammar::StatementNode Grammar::Labelled(const std::string& label) {
    if (Accept("begin"))
        return CompoundStatement(label);

    // The loop count goes up before the statements are read, since JumpStatement checks it while
    // parsing. Transact-SQL has no words round the body and takes a single statement, which may be
    // a BEGIN block.
    const auto body = [this](std::string_view opening, std::string_view closing) {
        ++m_loops;
        Statements statements;
        if (m_transactSql) {
            statements = Controlled();
        } else {
            Expect(opening);
            statements = StatementList();
            Expect(closing);
        }
        --m_loops;
        return statements;
    };
    // Members in braces are evaluated from left to right, so the condition is read before the
    // body. Many rules here rely on that order; parentheses would not promise it.
    if (Accept("while"))
        return Loop{label, Condition(), body("loop", "end loop")};
    if (m_transactSql)
        Fail("not in Transact-SQL");
    // What remains has to be a plain LOOP. A label in front of any other statement also ends up
    // here and fails on the missing 'loop'.
    if (!Accept("for"))
        return Loop{label, nullptr, body("loop", "end loop")};
    // In "for a as b cursor for select ..." the first name is read and dropped; b is kept as the
    // cursor's.
    Identifier();
    Expect("as");
    For loop{label, Identifier(), CursorDefinition(), {}};
    if (const SelectItem* unnamed = FirstUnnamedItem(loop.source))
        FailAt(unnamed->value->position, "a FOR loop needs an alias for each expression");
    loop.body = body("do", "end for");
    return loop;
}

Block Grammar::CompoundStatement(const std::string& label) {
    Block block;
    block.label = label;
    // Only a Watcom BEGIN opens a scope; in Transact-SQL it merely groups statements.
    block.scoped = !m_transactSql;
    block.atomic = Accept("atomic");
    block.body = StatementList(true);
    if (!m_transactSql && Accept("exception")) {
        do {
            Expect("when");
            // An empty list stands for OTHERS. It cannot be mistaken for a list of names, as
            // IdentifierList reads at least one.
            Names exceptions = Accept("others") ? Names() : IdentifierList();
            Expect("then");
            block.handlers.push_back({std::move(exceptions), StatementList()});
        } while (At("when") && !block.handlers.back().exceptions.empty());
    }
    Expect("end");
    return block;
}

Grammar::StatementNode Grammar::Declaration() {
    if (Accept("local temporary table")) {
        CreateTable table = TableDefinition(CreateTable::Kind::LocalTemporary);
        table.declared = true;
        return Definition{std::move(table)};
    }

    const std::size_t position = Position();
    Names names = IdentifierList();
    // Exceptions and cursors are declared one at a time, so their words are looked for only after
    // a single name.
    if (names.size() == 1 && Accept("exception for sqlstate")) {
        Accept("value");
        if (Peek().text.size() != 5)
            Fail("a state has five characters");
        return DeclareException{names.front(), StringLiteral()};
    }
    if (names.size() == 1 && AtAny({"cursor", "no scroll", "dynamic scroll", "scroll", "insensitive", "sensitive"}))
        return DeclareCursor{names.front(), CursorDefinition()};

    // Watcom SQL shares one type among names, "declare a, b int", which IdentifierList has already
    // read. Transact-SQL gives each its own, "declare @a int, @b int", and each makes a
    // declaration. Several are joined in an unscoped block, which keeps them visible to the
    // statements after it.
    Statements declarations{MakeStatement(VariableDeclaration(std::move(names)), position)};
    while (m_transactSql && Accept(","))
        declarations.push_back(MakeStatement(VariableDeclaration({Identifier()}), position));
    return declarations.size() == 1 ? declarations.front()->node : Unscoped(std::move(declarations));
}

DeclareVariables Grammar::VariableDeclaration(Names names) {
    return {std::move(names), DataType(), AcceptAny({"=", "default"}) ? ValueExpression() : nullptr};
}

// Gives either a statement or, after USING, an expression that names a variable; the other member
// is null. The scrolling and sensitivity words are read but not kept.
CursorSource Grammar::CursorDefinition() {
    AcceptAny({"no scroll", "dynamic scroll", "scroll", "insensitive", "sensitive"});
    Expect("cursor");
    const std::size_t position = Position();
    if (Accept("using"))
        return {nullptr, MakeExpr(Name{{}, {}, Identifier()}, position)};
    Expect("for");
    if (Accept("call"))
        return {MakeStatement(CallStatement({}), position), nullptr};
    return {MakeStatement(QueryStatement(), position), nullptr};
}

If Grammar::IfStatement() {
    If statement;
    if (m_transactSql) {
        // ELSE IF goes on in the same node, so that a long ladder does not nest.
        do
            statement.branches.push_back({Condition(), Controlled()});
        while (Accept("else if"));
        if (Accept("else"))
            statement.otherwise = Controlled();
        return statement;
    }
    do {
        ExprPtr condition = Condition();
        Expect("then");
        statement.branches.push_back({std::move(condition), StatementList()});
    } while (Accept("elseif"));
    if (Accept("else"))
        statement.otherwise = StatementList();
    ExpectAny({"end if", "endif"});
    return statement;
}

// Turns CASE into an IF. With an operand, "case x when 1 then ..." gets the condition x = 1;
// without one, each WHEN holds a condition of its own. The operand is parsed once and used in the
// comparison of every branch.
If Grammar::CaseStatement() {
    If statement;
    const ExprPtr operand = At("when") ? nullptr : ValueExpression();
    do {
        Expect("when");
        ExprPtr condition = operand ? ValueExpression() : Condition();
        if (operand)
            condition = MakeExpr(Comparison{Comparison::Op::Equal, operand, condition}, condition->position);
        Expect("then");
        statement.branches.push_back({std::move(condition), StatementList()});
    } while (At("when"));
    if (Accept("else"))
        statement.otherwise = StatementList();
    // "end case" goes first, or "end" would match and leave the word CASE unread.
    ExpectAny({"end case", "end"});
    return statement;
}

// LEAVE needs a label, BREAK takes none, and CONTINUE may have one in Watcom SQL only.
Jump Grammar::JumpStatement() {
    const Token& word = Take();
    Jump jump;
    jump.continues = word.key == "continue";
    if (word.key == "leave")
        jump.label = Identifier();
    else if (jump.continues && !m_transactSql)
        jump.label = OptionalIdentifier();

    // Without a label a jump needs a loop around it. With one it needs only an enclosing construct
    // of that name, so LEAVE can also end a labelled BEGIN block outside any loop.
    if (jump.label.empty() && m_loops == 0)
        FailAt(word.begin, "outside a loop");
    if (!jump.label.empty() && std::ranges::find(m_labels, FoldName(jump.label)) == m_labels.end())
        throw Error(kUnknownLabel, "Label '" + jump.label + "' not found", word.begin);
    return jump;
}

Grammar::StatementNode Grammar::SetStatement() {
    if (AtAny({"option", "temporary option"}))
        return Definition{OptionSetting()};
    std::string name = Identifier();
    Expect("=");
    return SetVariable{std::move(name), ValueExpression()};
}

// A call without brackets has no arguments, and an empty `returnInto` means that the result goes
// nowhere.
Call Grammar::CallStatement(std::string returnInto) {
    return {ObjectName(), At("(") ? BracketedArguments() : std::vector<Argument>(), std::move(returnInto)};
}

// Tells three forms apart: a text in brackets, IMMEDIATE with its options, and a procedure call
// whose arguments have no brackets around them.
Grammar::StatementNode Grammar::ExecuteStatement() {
    ExecuteImmediate execute;
    if (At("(")) {
        execute.text = Bracketed([this] { return ValueExpression(); });
        execute.resultSet = m_transactSql;
        return execute;
    }
    if (Accept("immediate")) {
        const auto isOn = [this] { return ExpectOneOf<bool>({{"on", true}, {"off", false}}); };
        // Options come in any order, and a repeated one overrides the earlier. BATCH and QUOTES
        // are taken only as ON and leave no trace in the tree.
        while (Accept("with")) {
            if (Accept("escapes"))
                execute.escapes = isOn();
            else if (Accept("result set"))
                execute.resultSet = isOn();
            else
                ExpectAny({"batch on", "quotes on"});
        }
        execute.text = ValueExpression();
        return execute;
    }

    Call call;
    if (Peek(1).key == "=") {
        call.returnInto = Identifier();
        Take();
    }
    call.routine = ObjectName();
    // As after RETURN, a reserved word belongs to the next statement, except NULL, which is an
    // argument: "exec p null" passes one, "exec p select 1" none.
    if (!AtEndOfStatement() && (!Peek().reserved || At("null")))
        call.arguments = Arguments();
    return call;
}

RaiseError Grammar::RaiseErrorStatement() {
    RaiseError raise{RowCount(), {}};
    if (!AtEndOfStatement())
        raise.arguments = ValueList();
    return raise;
}

FetchCursor Grammar::FetchStatement() {
    // NEXT may itself be the cursor's name: "fetch next into a" reads from a cursor called next,
    // "fetch next c into a" from c.
    if (!At("next into"))
        Accept("next");
    std::string name = Identifier();
    Expect("into");
    FetchCursor fetch{std::move(name), IdentifierList()};
    Accept("for update");
    return fetch;
}

} // namespace StandIn::Sql::Ast
