/*
 * Turns the errors thrown while names and types are resolved into a list of findings. Each
 * routine, and each event with a handler, gets a fresh Checker, and all of them append to one
 * vector. A Checker owns a session and an interpreter that hold the declarations met so far. The
 * Check overloads either add to these or resolve names against them, so statements must be visited
 * in source order. Guarded catches an Error at the nearest enclosing statement, branch condition
 * or parameter list, which lets the walk go on after it.
 */
#include "StandIn/Server/Execution/Checker.h"

#include "StandIn/Server/Execution/Interpreter.h"
#include "StandIn/Server/Syntax/Lexer.h"

namespace StandIn::Sql {

// Walks every path of one body. It carries out declarations, so that what follows finds them, and binds the rest.
class Checker {
public:
    Checker(const std::shared_ptr<Server>& server, const Object& object, std::string_view source,
            std::vector<std::string>& findings)
        : m_session(server, object.owner, {}), m_interpreter(m_session, {}), m_queries(server->queries),
          m_name(server->catalog->GetUser(object.owner)->name + "." + object.name), m_source(source),
          m_findings(findings) {}

    // A default is bound before its own parameter is declared, so it can refer to earlier
    // parameters only. One guard covers the whole list: after a failure the remaining parameters
    // stay undeclared, yet the body is still checked.
    void CheckRoutine(const Ast::Routine& routine) {
        Guarded(routine.body->position, [&] {
            for (const Ast::Parameter& parameter : routine.parameters) {
                Bind(parameter.defaultValue);
                m_interpreter.Declare(parameter.name, ResolveType(parameter.type), {});
            }
        });
        // The body goes in as a list of one, so that it gets the same guard and dispatch as any
        // nested statement.
        CheckAll({routine.body});
    }

    void CheckAll(const Ast::Statements& statements) {
        for (const Ast::StatementPtr& statement : statements)
            Guarded(statement->position,
                    [&] { std::visit([this](const auto& node) { Check(node); }, statement->node); });
    }

private:
    template <class Work>
    void Guarded(std::size_t position, Work work) {
        try {
            work();
        } catch (const Error& error) {
            m_findings.push_back(m_name + ", line " + std::to_string(LineOf(m_source, position)) + ": " + error.what() +
                                 " (" + std::to_string(error.Number()) + ")");
        }
    }

    void Bind(const Ast::ExprPtr& expression) {
        if (expression)
            m_queries.Check(*expression, m_interpreter);
    }

    // Nothing if the columns are only known at run time.
    std::optional<std::vector<ResultColumn>> Describe(const Ast::CursorSource& source) {
        Bind(source.text);
        if (!source.statement)
            return std::nullopt;
        if (const auto* select = std::get_if<Ast::SelectStatement>(&source.statement->node))
            return m_queries.Describe(*select->query, m_interpreter);
        // A source that is not a select is taken to be a call. Its arguments are checked before
        // its result columns are described.
        const auto& call = std::get<Ast::Call>(source.statement->node);
        Check(call);
        return m_interpreter.DescribeProcedure(call.routine, m_session.user);
    }

    void Check(const Ast::Block& block) {
        // The scope lasts until the handlers are done, because they see the variables of their
        // block at run time too.
        std::optional<Interpreter::InnerScope> scope;
        if (block.scoped)
            scope.emplace(m_interpreter);
        CheckAll(block.body);
        for (const Ast::Handler& handler : block.handlers) {
            CheckAll(handler.body);
            // The states are looked up only for the error that a failed lookup throws. This must
            // follow the body, whose declarations introduce the exceptions.
            for (const std::string& exception : handler.exceptions)
                m_interpreter.StateOf(exception);
        }
    }

    void Check(const Ast::If& statement) {
        for (const Ast::If::Branch& branch : statement.branches) {
            // With a guard of its own, a bad condition hides neither the body of its branch nor
            // the branches after it.
            Guarded(branch.condition->position, [&] { Bind(branch.condition); });
            CheckAll(branch.body);
        }
        CheckAll(statement.otherwise);
    }

    void Check(const Ast::Loop& loop) {
        // The body comes first so that an error in the condition cannot keep it from being
        // checked. An endless loop has a null condition, which Bind ignores.
        CheckAll(loop.body);
        Bind(loop.condition);
    }

    void Check(const Ast::For& loop) {
        const auto columns = Describe(loop.source);
        // Without the columns, the variables that the loop declares are unknown, and each use of
        // them in the body would give a false finding. The body is therefore skipped.
        if (!columns)
            return;
        const Interpreter::InnerScope scope(m_interpreter);
        // Running the declaration only stores the source and opens nothing. The body can then name
        // the cursor in a positioned change.
        m_interpreter.Run(Ast::DeclareCursor{loop.cursor, loop.source});
        for (const ResultColumn& column : *columns)
            m_interpreter.Declare(column.name, column.type, {});
        CheckAll(loop.body);
    }

    void Check(const Ast::SelectStatement& statement) {
        const std::vector<ResultColumn> columns = m_queries.Describe(*statement.query, m_interpreter);
        if (!statement.intoVariables.empty())
            m_interpreter.CheckTargets(statement.intoVariables, columns.size());
        // Later statements need the table in order to bind. It may exist already, for example when
        // two branches of an IF both select into #t, since every branch is walked with the same
        // session.
        if (statement.temporary && !m_interpreter.FindTemporaryTable(statement.intoTable.name))
            m_interpreter.CreateTableInto(statement, columns);
    }

    void Check(const Ast::Call& call) {
        std::vector<ArgumentValue> arguments;
        for (const Ast::Argument& argument : call.arguments) {
            Bind(argument.value);
            // Matching gets the names and the order of the arguments; the values stay empty
            // because nothing is evaluated.
            arguments.push_back({argument.name, {}});
        }
        Interpreter::MatchArguments(m_interpreter.Resolve(call.routine, m_session.user), arguments);
        if (!call.returnInto.empty())
            m_interpreter.GetVariable(call.returnInto);
    }

    // Only a CREATE TABLE is carried out, and only through DefineInSession, so that later
    // statements find the table. Other definitions are passed over.
    void Check(const Ast::Definition& definition) {
        const auto* create = std::get_if<Ast::CreateTable>(&definition.node);
        if (create && !m_interpreter.FindTemporaryTable(create->table.name))
            m_interpreter.DefineInSession(definition.node);
    }

    void Check(const Ast::DeclareVariables& declaration) {
        // Unlike a parameter's default, the initial value is bound after the names are declared,
        // so it may mention them.
        for (const std::string& name : declaration.names)
            m_interpreter.Declare(name, ResolveType(declaration.type), {});
        Bind(declaration.initial);
    }

    void Check(const Ast::CreateVariable& statement) {
        // This session belongs to the Checker alone, so no client's connection gets the variable.
        m_session.variables[statement.name] = {ResolveType(statement.type), {}};
        Bind(statement.initial);
    }

    void Check(const Ast::SetVariable& statement) {
        m_interpreter.GetVariable(statement.name);
        Bind(statement.value);
    }

    void Check(const Ast::FetchCursor& statement) {
        const auto columns = Describe(m_interpreter.GetCursor(statement.name).source);
        // If the columns are unknown, the number of targets is compared with itself, which leaves
        // only the targets' names to be checked.
        m_interpreter.CheckTargets(statement.into, columns ? columns->size() : statement.into.size());
    }

    void Check(const Ast::PositionedChange& statement) {
        m_interpreter.GetCursor(statement.cursor);
        std::visit([this](const auto& change) { Check(change); }, statement.change);
    }

    void Check(const Ast::Outside& statement) {
        if (!statement.table.name.empty())
            m_interpreter.GetTable(statement.table);
        if (statement.query)
            m_queries.Describe(*statement.query, m_interpreter);
        for (const Ast::ExprPtr& operand : statement.operands)
            Bind(operand);
    }

    void Check(const Ast::RaiseError& raise) {
        Bind(raise.number);
        for (const Ast::ExprPtr& argument : raise.arguments)
            Bind(argument);
    }

    void Check(const Ast::Signal& signal) {
        // Without a name the signal repeats the error being handled, and there is nothing to look
        // up.
        if (!signal.exception.empty())
            m_interpreter.StateOf(signal.exception);
    }

    void Check(const Ast::Insert& statement) { m_queries.Check(statement, m_interpreter); }
    void Check(const Ast::Update& statement) { m_queries.Check(statement, m_interpreter); }
    void Check(const Ast::Delete& statement) { m_queries.Check(statement, m_interpreter); }
    void Check(const Ast::Merge& statement) { m_queries.Check(statement, m_interpreter); }
    void Check(const Ast::DeclareException& declaration) { m_interpreter.Run(declaration); }
    void Check(const Ast::DeclareCursor& declaration) { m_interpreter.Run(declaration); }
    // DECLARE only stores the source, so a mistake in a cursor's query is reported at the OPEN or
    // FETCH that uses it.
    void Check(const Ast::OpenCursor& statement) { Describe(m_interpreter.GetCursor(statement.name).source); }
    void Check(const Ast::CloseCursor& statement) { m_interpreter.GetCursor(statement.name); }
    void Check(const Ast::Return& statement) { Bind(statement.value); }
    void Check(const Ast::ExecuteImmediate& statement) { Bind(statement.text); }
    // These bind nothing, but std::visit needs an overload for every kind of statement.
    void Check(const Ast::DropVariable&) {}
    void Check(const Ast::Jump&) {}
    void Check(const Ast::Transaction&) {}
    void Check(const Ast::TriggerEvent&) {}

    Session m_session;
    // Keeps a reference to m_session and must therefore be declared after it.
    Interpreter m_interpreter;
    QueryEngine& m_queries;
    std::string m_name;
    // A view, so the object that owns the text must outlive the Checker.
    std::string_view m_source;
    std::vector<std::string>& m_findings;
};

std::vector<std::string> CheckRoutinesAndEvents(const std::shared_ptr<Server>& server) {
    std::vector<std::string> findings;
    for (const RoutinePtr& routine : server->catalog->All<Routine>())
        Checker(server, *routine, routine->source, findings).CheckRoutine(*server->TreeOf(routine));
    for (const EventPtr& event : server->catalog->All<Event>())
        if (const Ast::StatementPtr handler = HandlerOf(*event))
            Checker(server, *event, event->source, findings).CheckAll({handler});
    return findings;
}

} // namespace StandIn::Sql
