// Calling procedures and functions, from statements and from queries, and firing events.
#include "StandIn/Server/Execution/Interpreter.h"
#include "StandIn/Server/Execution/OpenXml.h"
#include "StandIn/Server/Syntax/Parser.h"

#include <algorithm>

namespace StandIn::Sql {
namespace {

std::vector<ResultColumn> DeclaredColumns(const Ast::Routine& routine) {
    std::vector<ResultColumn> columns;
    for (const Ast::ProcedureTable::Column& column : routine.result)
        columns.push_back({column.name, ResolveType(column.type)});
    return columns;
}

// Columns are matched by position, not by name: the names and types of the RESULT clause replace
// those of the query, and each value is converted to the declared type. Equal column counts are
// checked first, since the loop indexes the declared columns by the row's positions.
void FitToResultClause(ResultSet& result, const Ast::Routine& routine, const std::string& name) {
    if (result.columns.size() != routine.result.size())
        throw Error(kColumnCountDiffers, "A result set of '" + name + "' does not match its RESULT clause");
    result.columns = DeclaredColumns(routine);
    for (Row& row : result.rows)
        for (std::size_t i = 0; i < row.size(); ++i)
            row[i] = Convert(row[i], result.columns[i].type);
}

} // namespace

// The event is kept as source text and parsed again at each firing. An event without source has no
// handler, which FireEvent takes as nothing to do.
Ast::StatementPtr HandlerOf(const Event& event) {
    if (event.source.empty())
        return nullptr;
    return std::get<Ast::CreateEvent>(std::get<Ast::Definition>(Parse(event.source)->node).node).handler;
}

// Runs the handler in a session of its own under the event's owner, so it shares no variables or
// transaction with whoever fired it. Errors of the handler are handed to Swallow and do not reach
// the caller, apart from the nesting error below.
void FireEvent(const std::shared_ptr<Server>& server, const Event& event, NameMap<std::string> parameters) {
    const Ast::StatementPtr handler = event.enabled ? HandlerOf(event) : nullptr;
    if (!handler)
        return;
    Session session(server, event.owner, {{"Name", event.name}, {"CommLink", "NA"}});
    session.eventParameters = std::move(parameters);
    // These two come after the caller's parameters, and emplace leaves an entry that is already
    // there, so a caller's own "EventName" or "NumActive" wins.
    session.eventParameters.emplace("EventName", event.name);
    session.eventParameters.emplace("NumActive", "1");
    try {
        // The error is thrown inside the try block, so a handler that yields rows is treated like
        // any other failing handler and its work is not committed here.
        if (!Interpreter(session, {}).Execute(*handler).empty())
            throw Error(kResultSetNotAllowed, "A result set is not permitted in an event");
        if (session.HasUncommittedWork())
            session.Commit();
    } catch (const Error& error) {
        // Or events that trigger one another would never end.
        if (error.Is(kNestedTooDeeply) && server->depth > 0)
            throw;
        server->Swallow(error, event.name);
    }
}

// The callee shares the caller's session but runs as the routine's owner, so names and rights
// inside the body are judged for that user. The caller is kept as a plain pointer and must outlive
// this interpreter. Functions may not return rows.
Interpreter::Interpreter(Interpreter& caller, const Callee& callee) : Interpreter(caller.m_session, {}) {
    m_user = callee.owner;
    m_caller = &caller;
    m_routine = callee.name;
    m_resumes = callee.tree->resumes;
    m_mayReturnRows = !callee.tree->isFunction;
}

// Looks in three places in turn: the session's temporary procedures, the catalog, then the system
// procedures. A temporary procedure therefore hides a stored one of the same name, unless the call
// names an owner, and a stored one hides a system procedure. Execute permission is required for
// routines from the catalog.
Interpreter::Callee Interpreter::Resolve(const Ast::QualifiedName& name, UserId user) {
    const auto temporary = m_session.temporaryProcedures.find(name.name);
    if (name.owner.empty() && temporary != m_session.temporaryProcedures.end())
        return {temporary->first, m_session.user, temporary->second};
    if (const RoutinePtr routine = m_catalog.Find<Routine>(name.owner, name.name, user)) {
        m_catalog.Require(user, *routine, Right::Execute);
        return CalleeOf(routine);
    }
    const SystemProcedure* system = FindSystemProcedure(name.name);
    if (system && (name.owner.empty() || SameName(name.owner, "dbo")))
        return {name.name, kDboUser, system->signature, system};
    throw Error(kUnknownProcedure, "Procedure '" + name.name + "' not found");
}

Interpreter::Callee Interpreter::CalleeOf(const RoutinePtr& routine) {
    return {routine->name, routine->owner, m_server.TreeOf(routine)};
}

std::vector<ArgumentValue> Interpreter::Evaluate(const std::vector<Ast::Argument>& arguments) {
    std::vector<ArgumentValue> values;
    for (const Ast::Argument& argument : arguments)
        values.push_back({argument.name, Evaluate(argument.value)});
    return values;
}

// The position of each argument's parameter.
std::vector<std::size_t> Interpreter::MatchArguments(const Callee& callee,
                                                     const std::vector<ArgumentValue>& arguments) {
    const std::vector<Ast::Parameter>& parameters = callee.tree->parameters;
    const auto wrongCount = [&] {
        return Error(kWrongArgumentCount, "Wrong number of parameters to '" + callee.name + "'");
    };
    std::vector<std::size_t> positions;
    std::vector<bool> given(parameters.size());
    for (const ArgumentValue& argument : arguments) {
        // An unnamed argument takes the place it has in the call, even after named ones. For
        // parameters a, b, c the call (1, c=3, b=2) gives positions 0, 2, 1, while (b=2, 1) fails,
        // because both arguments claim position 1.
        std::size_t position = positions.size();
        if (!argument.name.empty()) {
            const auto named = std::ranges::find_if(
                parameters, [&](const Ast::Parameter& parameter) { return SameName(parameter.name, argument.name); });
            if (named == parameters.end())
                throw Error(kUnknownParameter, "Parameter '" + argument.name + "' not found in '" + callee.name + "'");
            position = static_cast<std::size_t>(named - parameters.begin());
        }
        if (position >= parameters.size() || given[position])
            throw wrongCount();
        given[position] = true;
        positions.push_back(position);
    }
    // A parameter may be left out if it has a default or is of mode Out, which brings no value in.
    for (std::size_t i = 0; i < parameters.size(); ++i)
        if (!given[i] && !parameters[i].defaultValue && parameters[i].mode != Ast::Parameter::Mode::Out)
            throw wrongCount();
    return positions;
}

// Binds the parameters, runs the body or the system procedure, and gathers result sets, return
// value and output values. Nothing is written to the caller's variables here; that is left to Run,
// so that a call from a query has no such effect.
Interpreter::Outcome Interpreter::Invoke(const Callee& callee, const std::vector<ArgumentValue>& arguments) {
    const Ast::Routine& routine = *callee.tree;
    const std::vector<std::size_t> positions = MatchArguments(callee, arguments);
    Interpreter inner(*this, callee);
    Row values;
    for (const Ast::Parameter& parameter : routine.parameters) {
        // The size of values is the index of the parameter at hand, so exactly one value must be
        // added in each round. The place where that index is found in positions is the index of
        // its argument. With positions 0, 2, 1, parameter 1 takes argument 2.
        const auto given = std::ranges::find(positions, values.size());
        Value value;
        // Defaults are evaluated in the inner interpreter, where the parameters before this one
        // are already declared. An argument for an Out parameter is ignored on the way in, and the
        // parameter starts as null.
        if (given == positions.end())
            value = inner.EvaluateDefault(parameter);
        else if (parameter.mode != Ast::Parameter::Mode::Out)
            value = arguments[static_cast<std::size_t>(given - positions.begin())].value;
        inner.Declare(parameter.name, ResolveType(parameter.type), value);
        // Read back from the variable rather than taken from value, so a system procedure gets
        // what the declared parameter holds.
        values.push_back(inner.GetVariable(parameter.name).value);
    }

    Outcome outcome;
    if (!callee.system)
        outcome.resultSets = inner.Execute(*routine.body);
    else if (auto rows = callee.system->run(m_session, values); !routine.result.empty())
        outcome.resultSets.push_back({DeclaredColumns(routine), std::move(rows)});
    if (!routine.result.empty())
        for (ResultSet& result : outcome.resultSets)
            FitToResultClause(result, routine, callee.name);

    // A routine without a RETURNS type that returns nothing yields 0, in line with the Integer
    // type that DescribeFunction reports.
    if (routine.returns)
        outcome.returned = Convert(inner.m_returned, ResolveType(*routine.returns));
    else
        outcome.returned = inner.m_returned.IsNull() ? Value::Integer(0) : inner.m_returned;
    // Goes by argument, not by parameter, so passedBack has one entry for each argument in the
    // order of the call, as Run expects.
    for (const std::size_t position : positions) {
        const Ast::Parameter& parameter = routine.parameters[position];
        const bool passesBack = parameter.mode != Ast::Parameter::Mode::In && !routine.isFunction;
        outcome.passedBack.push_back(passesBack ? std::optional(inner.GetVariable(parameter.name).value)
                                                : std::nullopt);
    }
    return outcome;
}

// A default may call the routine whose default it is.
Value Interpreter::EvaluateDefault(const Ast::Parameter& parameter) {
    if (!parameter.defaultValue)
        return {};
    // Running the default as a RETURN leaves its value in m_returned. The exchange then empties
    // that field, or the default would pass for the routine's own return value.
    RunStatement({Ast::Return{parameter.defaultValue}, 0});
    return std::exchange(m_returned, {});
}

// The statement that the query belongs to may still want to read what the one before it left.
Interpreter::Outcome Interpreter::InvokeFromQuery(const Callee& callee, const std::vector<ArgumentValue>& arguments) {
    // Both locals must live until Invoke is done. The status starts afresh for the callee, while
    // the row count is overridden by its own value, so the callee still sees the current one.
    const Override status(m_session.status, Status());
    const Override rowCount(m_session.rowCount, m_session.rowCount);
    return Invoke(callee, arguments);
}

// Output values go back only to arguments that are a bare, assignable name; for an expression such
// as x + 1 the value is dropped. Variables are assigned before the result sets are delivered.
Code Interpreter::Run(const Ast::Call& call) {
    Outcome outcome = Invoke(Resolve(call.routine, m_user), Evaluate(call.arguments));
    for (std::size_t i = 0; i < call.arguments.size(); ++i) {
        const auto* name = std::get_if<Ast::Name>(&call.arguments[i].value->node);
        if (outcome.passedBack[i] && name && Assignable(name->name))
            Assign(name->name, *outcome.passedBack[i]);
    }
    if (!call.returnInto.empty())
        Assign(call.returnInto, outcome.returned);
    for (ResultSet& result : outcome.resultSets)
        Deliver(std::move(result));
    return kSuccess;
}

// A disabled event or a handler whose error was swallowed still counts as success, since FireEvent
// reports neither. If a parameter is given twice, the later value stands.
Code Interpreter::Run(const Ast::TriggerEvent& statement) {
    const EventPtr event = m_catalog.Find<Event>(statement.name.owner, statement.name.name, m_user);
    if (!event)
        throw Error(kUnknownEvent, "Event '" + statement.name.name + "' not found");
    NameMap<std::string> parameters;
    for (const ArgumentValue& parameter : Evaluate(statement.parameters))
        parameters[parameter.name] = parameter.value.ToText();
    FireEvent(m_session.server, *event, std::move(parameters));
    return kSuccess;
}

Type Interpreter::DescribeFunction(const RoutinePtr& function, std::size_t argumentCount) {
    const Callee callee = CalleeOf(function);
    // The arguments are unnamed blanks that serve only to check their number, so a wrong count is
    // reported without running the function.
    MatchArguments(callee, std::vector<ArgumentValue>(argumentCount));
    return callee.tree->returns ? ResolveType(*callee.tree->returns) : Type{TypeKind::Integer};
}

Value Interpreter::CallFunction(const RoutinePtr& function, const Row& arguments) {
    std::vector<ArgumentValue> values;
    for (const Value& argument : arguments)
        values.push_back({{}, argument});
    return InvokeFromQuery(CalleeOf(function), values).returned;
}

// A query must know its columns before the procedure runs, so they can come only from the RESULT
// clause.
std::vector<ResultColumn> Interpreter::DescribeProcedure(const Ast::QualifiedName& name, UserId user) {
    const Callee callee = Resolve(name, user);
    if (callee.tree->result.empty())
        throw Error(kNotImplemented, "Procedure '" + name.name + "' needs a RESULT clause to be used in FROM");
    return DeclaredColumns(*callee.tree);
}

std::vector<Row> Interpreter::CallProcedure(const Ast::QualifiedName& name, UserId user,
                                            const std::vector<ArgumentValue>& arguments) {
    // Handled before Resolve, so an unqualified openxml hides a procedure of that name. Its
    // arguments are not matched to any parameters.
    if (name.owner.empty() && name.name == "openxml")
        return OpenXml(arguments);
    Outcome outcome = InvokeFromQuery(Resolve(name, user), arguments);
    // Only the first result set can feed the query, and a procedure that yields none acts as an
    // empty table.
    return outcome.resultSets.empty() ? std::vector<Row>() : std::move(outcome.resultSets.front().rows);
}

Value Interpreter::CallSessionFunction(std::string_view name, const Row& arguments) {
    return m_session.CallFunction(name, arguments);
}

} // namespace StandIn::Sql
