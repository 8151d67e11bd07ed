// The flow of control: blocks, handlers, branches, loops and errors raised on purpose.
#include "StandIn/Server/Execution/Interpreter.h"
#include "StandIn/Server/Syntax/Parser.h"

#include <algorithm>
#include <climits>

namespace StandIn::Sql {
namespace {

// Each nested statement counts, not just each call: a CALL whose body is a block holding an IF
// already uses three levels before the IF's own statements.
constexpr int kDeepestStatement = 200;
constexpr std::uintptr_t kMostStackBytes = 3 << 20; // a statement with long expressions takes far more than its share
// RAISERROR takes the number as positive, but errors carry it negated: 17000 becomes -17000.
// PassesHandlers therefore lets -17000 and anything below it through, while -16999 can still be
// handled.
constexpr int kLowestRaisedNumber = 17000;

// RAISERROR goes to the client. So does runaway recursion, which a handler could keep going for ever.
bool PassesHandlers(const Error& error) {
    return error.Number() <= -kLowestRaisedNumber || error.Is(kNestedTooDeeply);
}

// Any code other than success and kNoRow gets the text about null values, so a Run that returns a
// further code needs a text of its own here.
Status StatusOf(Code code) {
    if (code.number == kSuccess.number)
        return {};
    return Status(
        Error(code, code.number == kNoRow.number ? "Row not found" : "Null value eliminated in aggregate function"));
}

} // namespace

Interpreter::Interpreter(Session& session, const Row& hostValues)
    : m_session(session), m_server(*session.server), m_catalog(*m_server.catalog), m_queries(m_server.queries),
      m_user(session.user) {
    // Host values become variables named by position, counted from one: the first is ":1", the
    // second ":2".
    for (std::size_t i = 0; i < hostValues.size(); ++i)
        Declare(std::string(":").append(std::to_string(i + 1)), TypeOf(hostValues[i]), hostValues[i]);
}

std::vector<ResultSet> Interpreter::Execute(const Ast::Statement& statement) {
    const Override<const DateFormats*> formats(DateFormats::InForce(), &m_session.dateFormats);
    RunStatement(statement);
    // Moves the collected result sets out. If the statement throws, none of them are returned.
    return std::move(m_resultSets);
}

Interpreter::Flow Interpreter::RunStatement(const Ast::Statement& statement) {
    // The depth lives in the server, so it adds up across the interpreters of nested calls.
    // Override restores it when an error unwinds too.
    const Override depth(m_server.depth, m_server.depth + 1);
    const auto stackNow = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
    // The outermost statement sets the base anew, since each request may start at another place on
    // the stack or on another thread.
    if (m_server.depth == 1)
        m_server.stackStart = stackNow;
    // The stack grows downwards. With a start at 10 MiB, a frame at 8 MiB passes because 8 + 3 is
    // not below 10, and one at 6 MiB throws because 9 is.
    if (m_server.depth > kDeepestStatement || stackNow + kMostStackBytes < m_server.stackStart)
        throw Error(kNestedTooDeeply, "Procedure or trigger calls have nested too deeply");

    return std::visit(
        [this](const auto& node) {
            // The return type of Run decides at compile time. A Code becomes the session's status;
            // a Flow leaves the status as the inner statements set it.
            if constexpr (std::is_same_v<decltype(Run(node)), Flow>) {
                return Run(node);
            } else {
                // Must be cleared before Run, since Succeeded reads it at the end to choose
                // between success and the null warning.
                m_skippedNull = false;
                m_session.status = StatusOf(Run(node));
                return Flow::Next;
            }
        },
        statement.node);
}

Interpreter::Flow Interpreter::RunAll(const Ast::Statements& statements) {
    for (const Ast::StatementPtr& statement : statements) {
        try {
            if (const Flow flow = RunStatement(*statement); flow != Flow::Next)
                return flow;
        } catch (const Error& error) {
            // When resuming, the error is kept as the status and the next statement runs. Errors
            // that pass handlers stop the list even then.
            if (!m_resumes || PassesHandlers(error))
                throw;
            m_session.status = m_session.lastHandled = Status(error);
            m_server.Swallow(error, m_routine);
        }
    }
    return Flow::Next;
}

Interpreter::Flow Interpreter::Run(const Ast::Block& block) {
    std::optional<InnerScope> scope;
    if (block.scoped)
        scope.emplace(*this);

    Flow flow = Flow::Next;
    if (block.atomic) {
        // A count rather than a flag, so that leaving an inner atomic block does not end the outer
        // one.
        const Override atomic(m_session.atomicBlocks, m_session.atomicBlocks + 1);
        // An error that a handler of this block deals with never reaches Atomically; one that is
        // not handled leaves through it. A LEAVE or RETURN comes out as an ordinary flow and ends
        // the block without an error.
        m_catalog.Atomically([&] { flow = RunWithHandlers(block); });
    } else {
        flow = RunWithHandlers(block);
    }
    // Only a LEAVE that names this block stops here. One without a label is meant for a loop and
    // travels on.
    const bool left = flow == Flow::Leave && !block.label.empty() && SameName(block.label, m_jumpLabel);
    return left ? Flow::Next : flow;
}

Interpreter::Flow Interpreter::RunWithHandlers(const Ast::Block& block) {
    try {
        // Handlers take precedence over resuming, so errors must reach the catch below. The
        // override ends with the try, and the handler's own statements resume again if the
        // surroundings do.
        const Override resumes(m_resumes, m_resumes && block.handlers.empty());
        return RunAll(block.body);
    } catch (const Error& error) {
        const Ast::Handler* handler = HandlerFor(block, error);
        if (!handler)
            throw;
        m_session.status = m_session.lastHandled = Status(error);
        // Lets a RESIGNAL in the handler throw this error again. The previous value returns
        // afterwards, which keeps handlers within handlers apart.
        const Override<std::optional<Error>> handled(m_handled, error);
        // An error thrown here leaves the function, so the original error is then not reported as
        // swallowed.
        const Flow flow = RunAll(handler->body);

        m_server.Swallow(error, m_routine);
        // The handled error must not remain as the status. Zero or a warning left by the handler's
        // last statement stays.
        if (m_session.status.code < 0)
            m_session.status = {};
        return flow;
    }
}

const Ast::Handler* Interpreter::HandlerFor(const Ast::Block& block, const Error& error) {
    if (PassesHandlers(error))
        return nullptr;
    // Compares states, not names, so two exceptions declared for the same state catch the same
    // errors. The first matching handler wins, and one without names matches everything that
    // reaches it.
    const auto matches = [&](const std::string& exception) { return StateOf(exception) == error.State(); };
    for (const Ast::Handler& handler : block.handlers)
        if (handler.exceptions.empty() || std::ranges::any_of(handler.exceptions, matches))
            return &handler;
    return nullptr;
}

Interpreter::Flow Interpreter::Run(const Ast::If& statement) {
    for (const Ast::If::Branch& branch : statement.branches)
        if (Holds(*branch.condition))
            return RunAll(branch.body);
    return RunAll(statement.otherwise);
}

Interpreter::Flow Interpreter::Run(const Ast::Loop& loop) {
    while (!loop.condition || Holds(*loop.condition)) {
        // The budget is shared by all loops that use this server, nested ones included. With two
        // turns left, two are run and the third throws.
        if (--m_server.turnsLeft < 0)
            throw Error(kTooComplex, "A loop does not seem to end");
        if (const auto exit = RunTurn(loop.label, loop.body))
            return *exit;
    }
    return Flow::Next;
}

Interpreter::Flow Interpreter::Run(const Ast::For& loop) {
    const InnerScope scope(*this);
    Cursor& cursor = m_scopes.front().cursors[loop.cursor];
    cursor.source = loop.source;
    // Opened to survive the end of the transaction, so that a positioned change in the body still
    // finds it open after a COMMIT there.
    Open(cursor, true);
    // These pointers are kept from turn to turn, so declaring more variables in the scope must not
    // move the existing ones. Width leaves out the added key columns, which get no variables.
    std::vector<Variable*> variables;
    for (std::size_t i = 0; i < cursor.Width(); ++i) {
        const ResultColumn& column = cursor.result.columns[i];
        Declare(column.name, column.type, {});
        variables.push_back(&GetVariable(column.name));
    }

    while (const Row* row = cursor.Fetch()) {
        m_session.status = {};
        for (std::size_t i = 0; i < variables.size(); ++i)
            variables[i]->value = row->at(i);
        if (const auto exit = RunTurn(loop.label, loop.body))
            return *exit;
    }
    // Running out of rows is the normal end here and does not leave the "Row not found" status
    // that a FETCH would.
    m_session.status = {};
    return Flow::Next;
}

// Gives the flow that ends the loop, or nothing if the loop goes on.
std::optional<Interpreter::Flow> Interpreter::RunTurn(const std::string& label, const Ast::Statements& body) {
    const Flow flow = RunAll(body);
    if (flow == Flow::Next)
        return std::nullopt;
    // A jump without a label belongs to the innermost loop. One with another loop's label is
    // handed on unchanged, as is a RETURN. For this loop, LEAVE becomes Next after it, and
    // CONTINUE gives nothing so that the next turn starts.
    if (flow == Flow::Return || !(m_jumpLabel.empty() || SameName(m_jumpLabel, label)))
        return flow;
    return flow == Flow::Leave ? std::optional(Flow::Next) : std::nullopt;
}

Interpreter::Flow Interpreter::Run(const Ast::Jump& jump) {
    m_jumpLabel = jump.label;
    return jump.continues ? Flow::Continue : Flow::Leave;
}

Interpreter::Flow Interpreter::Run(const Ast::Return& statement) {
    m_returned = Evaluate(statement.value);
    return Flow::Return;
}

Interpreter::Flow Interpreter::Run(const Ast::ExecuteImmediate& statement) {
    const Ast::StatementPtr parsed = Parse(Evaluate(statement.text).ToText(), statement.escapes);
    // Can only take the permission away: without a result set clause the inner statement returns
    // no rows, and with one the outer setting still decides.
    const Override mayReturnRows(m_mayReturnRows, m_mayReturnRows && statement.resultSet);
    // An error must end the whole EXECUTE IMMEDIATE. The list that contains it then decides
    // whether to resume after it.
    const Override resumes(m_resumes, false);
    RunStatement(*parsed);
    return Flow::Next;
}

Interpreter::Flow Interpreter::Run(const Ast::Signal& signal) {
    if (signal.exception.empty() && m_handled)
        throw Error(*m_handled);
    if (signal.exception.empty())
        throw Error(kUserException, "RESIGNAL outside a handler");

    const std::string& state = StateOf(signal.exception);
    if (state == kInvalidLogin.state)
        throw Error(kInvalidLogin, "Invalid user ID or password");
    // The state tells user exceptions apart, as they share one number. HandlerFor compares just
    // this state.
    throw Error({kUserException.number, state}, "User-defined exception signaled");
}

Interpreter::Flow Interpreter::Run(const Ast::RaiseError& raise) {
    const std::int64_t number = Evaluate(raise.number).ToInteger();
    // The upper limit makes both the cast to int and the negation fit.
    if (number < kLowestRaisedNumber || number > INT_MAX)
        throw Error(kInvalidErrorNumber, "The number of a RAISERROR must not be less than 17000");

    std::string text = raise.arguments.empty() ? std::string() : Evaluate(raise.arguments.front()).ToText();
    for (std::size_t i = 1; i < raise.arguments.size(); ++i) {
        const std::string placeholder = std::string("%").append(std::to_string(i)) + "!";
        const std::string value = Evaluate(raise.arguments[i]).ToText();
        // Going on behind the inserted value keeps a value that contains its own placeholder from
        // being replaced for ever. "Row %1! of %2!" with 7 and t becomes "Row 7 of t".
        for (std::size_t at = 0; (at = text.find(placeholder, at)) != std::string::npos; at += value.size())
            text.replace(at, placeholder.size(), value);
    }
    throw Error({-static_cast<int>(number), kRaised.state}, "RAISERROR executed: " + text);
}

} // namespace StandIn::Sql
