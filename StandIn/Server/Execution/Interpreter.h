// Runs statements. There is one interpreter for each request, routine call and event, with the names in scope there.
#pragma once

#include "StandIn/Server/Execution/Cursor.h"
#include "StandIn/Server/Execution/Schema/Schema.h"
#include "StandIn/Server/Execution/SystemProcedures.h"

#include <deque>
#include <utility>

namespace StandIn::Sql {

Ast::StatementPtr HandlerOf(const Event& event); // null without one

// Runs an enabled event's handler to its end on a connection of its own. No client sees its errors.
void FireEvent(const std::shared_ptr<Server>& server, const Event& event, NameMap<std::string> parameters);

// The public overrides are what the query engine calls back while it evaluates an expression, for
// variables, temporary tables and routines. The private Run overloads carry out one kind of
// statement each and are reached through RunStatement, which keeps the depth and the status.
class Interpreter final : public Environment {
public:
    // Keeps references to the session and, through it, to the server, its catalog and its query
    // engine. All of them must outlive the interpreter.
    Interpreter(Session& session, const Row& hostValues);

    std::vector<ResultSet> Execute(const Ast::Statement& statement);

    UserId EffectiveUser() const override { return m_user; }
    std::optional<Variable> FindVariable(std::string_view name) const override;
    std::optional<Variable> FindConnectionVariable(std::string_view name) const override;
    void NoteSkippedNull() override { m_skippedNull = true; }
    TablePtr FindTemporaryTable(std::string_view name) const override;
    Type DescribeFunction(const RoutinePtr& function, std::size_t argumentCount) override;
    Value CallFunction(const RoutinePtr& function, const Row& arguments) override;
    std::vector<ResultColumn> DescribeProcedure(const Ast::QualifiedName& name, UserId user) override;
    std::vector<Row> CallProcedure(const Ast::QualifiedName& name, UserId user,
                                   const std::vector<ArgumentValue>& arguments) override;
    Value CallSessionFunction(std::string_view name, const Row& arguments) override;

private:
    // Checker calls the declaring and resolving members directly, bypassing RunStatement. Those
    // members must keep working without a running statement and must not start to run the
    // statements they are given.
    friend class Checker;

    // How a statement ended. Anything but Next stops the enclosing lists until a block or loop
    // takes it up. Leave and Continue travel with m_jumpLabel, and Return with m_returned.
    enum class Flow { Next, Leave, Continue, Return };

    struct Scope {
        NameMap<Variable> variables;
        // Points into the syntax tree without owning it, so the tree must live as long as the
        // scope.
        NameMap<const Ast::DeclareVariables*> declarations;
        NameMap<std::string> exceptions; // their states
        NameMap<Cursor> cursors;
        NameMap<TablePtr> tables;
    };

    // Opens a scope for as long as it lives. It always removes the front one, so instances must
    // end in the reverse order of their creation, as local variables do.
    class InnerScope {
    public:
        // Adding or removing at the front of a deque keeps references to the other scopes valid. A
        // running FOR loop relies on that for its cursor while inner blocks come and go.
        explicit InnerScope(Interpreter& interpreter) : m_scopes(interpreter.m_scopes) { m_scopes.emplace_front(); }
        ~InnerScope() { m_scopes.pop_front(); }

    private:
        std::deque<Scope>& m_scopes;
    };

    // Gives a variable another value for as long as it lives.
    template <class T>
    class Override {
    public:
        Override(T& variable, T value) : m_variable(variable), m_saved(std::exchange(variable, std::move(value))) {}
        ~Override() { m_variable = std::move(m_saved); }

    private:
        T& m_variable;
        T m_saved;
    };

    struct Callee {
        std::string name;
        UserId owner = 0;
        RoutineTree tree;
        const SystemProcedure* system = nullptr;
    };

    // Carries what a call yields back to the caller. A cursor takes its rows from the first of the
    // result sets.
    struct Outcome {
        Value returned;
        std::vector<ResultSet> resultSets;
        std::vector<std::optional<Value>> passedBack; // for each argument
    };

    Interpreter(Interpreter& caller, const Callee& callee);

    // Control.cpp. A statement whose Run returns a Flow leaves SQLCODE to the statements inside it.
    Flow RunStatement(const Ast::Statement& statement);
    Flow RunAll(const Ast::Statements& statements);
    Flow Run(const Ast::Block& block);
    Flow RunWithHandlers(const Ast::Block& block);
    const Ast::Handler* HandlerFor(const Ast::Block& block, const Error& error);
    Flow Run(const Ast::If& statement);
    Flow Run(const Ast::Loop& loop);
    Flow Run(const Ast::For& loop);
    std::optional<Flow> RunTurn(const std::string& label, const Ast::Statements& body);
    Flow Run(const Ast::Jump& jump);
    Flow Run(const Ast::Return& statement);
    Flow Run(const Ast::ExecuteImmediate& statement);
    Flow Run(const Ast::Signal& signal);
    Flow Run(const Ast::RaiseError& raise);

    // Variables.cpp
    Flow Run(const Ast::DeclareVariables& declaration);
    Flow Run(const Ast::DeclareException& declaration);
    Code Run(const Ast::CreateVariable& statement);
    Code Run(const Ast::DropVariable& statement);
    Code Run(const Ast::SetVariable& statement);
    void Declare(const std::string& name, const Type& type, const Value& value);
    Variable* Assignable(std::string_view name);
    Variable& GetVariable(std::string_view name);
    void Assign(std::string_view name, const Value& value);
    void AssignRow(const Ast::Names& names, const Row& row);
    // FETCH calls this before it moves the cursor, and Checker without any row, so it has only the
    // names and the number of columns to go by.
    void CheckTargets(const Ast::Names& names, std::size_t width);
    const std::string& StateOf(const std::string& exception) const;
    Value Evaluate(const Ast::ExprPtr& expression); // NULL without one
    bool Holds(const Ast::Expr& condition);

    // Statements.cpp
    Code Run(const Ast::SelectStatement& statement);
    Code Run(const Ast::Insert& statement);
    Code Run(const Ast::Update& statement);
    Code Run(const Ast::Delete& statement);
    Code Run(const Ast::Merge& statement);
    Code Change(const std::function<ChangeResult()>& change);
    // Meaningful only after the queries of the statement have run, because they set the flag
    // through NoteSkippedNull.
    Code Succeeded() const { return m_skippedNull ? kNullSkipped : kSuccess; }
    TablePtr CreateTableInto(const Ast::SelectStatement& statement, const std::vector<ResultColumn>& columns);
    void Deliver(ResultSet resultSet);
    Code Run(const Ast::Definition& definition);
    bool DefineInSession(const Ast::DefinitionNode& node);
    void SetOption(const Ast::SetOption& option);
    void Define(const Ast::Definition& definition);
    void HoldTable(TablePtr table, bool inScope);
    // A template so that const and other members share one search. The pointer it gives is const
    // exactly when the interpreter is.
    template <class Self>
    static auto HolderOf(Self& self, std::string_view table) -> decltype(&self.m_scopes.front().tables);
    TablePtr GetTable(const Ast::QualifiedName& name) const;
    Code Run(const Ast::Transaction& statement);
    void RefuseInAtomicBlock() const;
    Code Run(const Ast::Outside& statement);
    SchemaContext Schema() { return {m_catalog, m_queries, *this, m_user}; }

    // Cursors.cpp
    Flow Run(const Ast::DeclareCursor& declaration);
    Code Run(const Ast::OpenCursor& statement);
    Code Run(const Ast::FetchCursor& statement);
    Code Run(const Ast::CloseCursor& statement);
    Code Run(const Ast::PositionedChange& statement);
    Cursor& GetCursor(const std::string& name);
    // Also refuses a cursor whose transaction has ended, unless it was opened with hold. GetCursor
    // does not look at that.
    Cursor& GetOpenCursor(const std::string& name);
    void Open(Cursor& cursor, bool withHold);
    // Goes down both sides of a join and extends the select list, so it must be given a copy of
    // the query.
    void AddKeyColumns(const Ast::TableRef& from, Ast::Select& select, Cursor& cursor);

    // Routines.cpp
    Code Run(const Ast::Call& call);
    Code Run(const Ast::TriggerEvent& statement);
    Callee Resolve(const Ast::QualifiedName& name, UserId user);
    Callee CalleeOf(const RoutinePtr& routine);
    Value EvaluateDefault(const Ast::Parameter& parameter);
    std::vector<ArgumentValue> Evaluate(const std::vector<Ast::Argument>& arguments);
    static std::vector<std::size_t> MatchArguments(const Callee& callee, const std::vector<ArgumentValue>& arguments);
    Outcome Invoke(const Callee& callee, const std::vector<ArgumentValue>& arguments);
    Outcome InvokeFromQuery(const Callee& callee, const std::vector<ArgumentValue>& arguments);

    Session& m_session;
    // Must stay ahead of m_catalog and m_queries, which are initialised from it in the order of
    // declaration.
    Server& m_server;
    Catalog& m_catalog;
    QueryEngine& m_queries;
    UserId m_user;
    // Stays null in the interpreter of a request. It does not own the caller, which must outlive
    // this interpreter.
    Interpreter* m_caller = nullptr;
    std::string m_routine;
    // If set, RunAll records an error and goes on with the next statement. Blocks with handlers
    // and EXECUTE IMMEDIATE switch it off for their inner statements.
    bool m_resumes = false;
    bool m_mayReturnRows = true;
    bool m_skippedNull = false; // in the running statement

    // Starts with one scope, so front() is valid even outside any block.
    std::deque<Scope> m_scopes{1}; // the innermost first
    // Has a value only while a handler runs; a RESIGNAL without one is an error.
    std::optional<Error> m_handled;
    // Valid only while a Leave or Continue is under way and stale after that. Empty means the
    // innermost loop.
    std::string m_jumpLabel;
    Value m_returned;
    std::vector<ResultSet> m_resultSets;
};

} // namespace StandIn::Sql
