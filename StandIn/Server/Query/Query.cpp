// The entries of the query engine. Each binds its statement afresh, since variables are bound as constants.
#include "StandIn/Server/Query/Query.h"

#include "StandIn/Server/Error.h"
#include "StandIn/Server/Query/Changes.h"

namespace StandIn::Sql {
namespace {

using Purpose = Binder::Purpose;

// A binder with a plan of its own.
struct Binding {
    Binding(Runner& runner, Environment& environment, Purpose purpose) : binder(runner, plan, environment, purpose) {}

    Plan plan;
    Binder binder;
};

// The scope of a CHECK condition, in which the table's columns have the values of a row (NULL without one).
Scope RowScope(const Table& table, const Row* row) {
    Scope scope;
    scope.sources.push_back({table.name, ColumnsOf(table), [&table, row](std::size_t position) {
                                 return MakeConstant(row ? (*row)[position] : Value(), table.columns[position].type);
                             }});
    return scope;
}

Variable Calculate(Runner& runner, Environment& environment, const Ast::Expr& expression, const Scope& scope) {
    Binding binding(runner, environment, Purpose::Run);
    const TermPtr term = binding.binder.BindPlain(expression, scope);
    return {term->type, runner.Run(binding.plan, term)};
}

class TextEvaluator : public Evaluator {
public:
    TextEvaluator(Runner& runner, Environment& environment) : m_runner(runner), m_environment(environment) {}

    Value EvaluateDefault(const std::string& expression) override {
        return Calculate(m_runner, m_environment, m_runner.ParsedValue(expression), Scope()).value;
    }

    Value Compute(const std::string& expression, const Table& table, const Row& row) override {
        return Calculate(m_runner, m_environment, m_runner.ParsedValue(expression), RowScope(table, &row)).value;
    }

    bool Violates(const std::string& condition, const Table& table, const Row& row) override {
        const Ast::Expr& tree = m_runner.ParsedCondition(condition);
        return Calculate(m_runner, m_environment, tree, RowScope(table, &row)).value == Value::Integer(0);
    }

private:
    Runner& m_runner;
    Environment& m_environment;
};

template <class Statement>
ChangeResult RunChange(Runner& runner, const Statement& statement, Environment& environment) {
    Binding binding(runner, environment, Purpose::Run);
    const Change change = BindChange(binding.binder, statement);
    TextEvaluator evaluator(runner, environment);
    ChangeResult result;
    runner.GetCatalog().Atomically([&] { result = change(runner, evaluator); });
    return result;
}

template <class Statement>
void CheckChange(Runner& runner, const Statement& statement, Environment& environment) {
    Binding binding(runner, environment, Purpose::Describe);
    BindChange(binding.binder, statement);
}

} // namespace

Type ResolveType(const Ast::TypeName& name) {
    std::vector<int> sizes;
    for (const auto& size : {name.size, name.scale}) {
        if (size)
            sizes.push_back(*size);
    }
    if (const auto type = TypeFromName(name.name, sizes))
        return *type;
    throw Error(kSyntaxError, "Unknown type '" + name.name + "', or an invalid size for it");
}

QueryEngine::QueryEngine(Catalog& catalog) : m_runner(std::make_unique<Runner>(catalog)) {}

QueryEngine::~QueryEngine() = default;

ResultSet QueryEngine::Select(const Ast::Query& query, Environment& environment) {
    Binding binding(*m_runner, environment, Purpose::Run);
    const Relation relation = binding.binder.BindQuery(query);
    return {relation.columns, m_runner->Run(binding.plan, relation)};
}

ChangeResult QueryEngine::Insert(const Ast::Insert& statement, Environment& environment) {
    return RunChange(*m_runner, statement, environment);
}

ChangeResult QueryEngine::Update(const Ast::Update& statement, Environment& environment) {
    return RunChange(*m_runner, statement, environment);
}

ChangeResult QueryEngine::Delete(const Ast::Delete& statement, Environment& environment) {
    return RunChange(*m_runner, statement, environment);
}

ChangeResult QueryEngine::Merge(const Ast::Merge& statement, Environment& environment) {
    return RunChange(*m_runner, statement, environment);
}

void QueryEngine::InsertRows(const TablePtr& table, const std::vector<Row>& rows, Environment& environment) {
    TextEvaluator evaluator(*m_runner, environment);
    m_runner->GetCatalog().Atomically([&] {
        TableWriter writer(m_runner->GetCatalog(), evaluator, table, PositionsIn(*table, {}));
        for (const Row& row : rows)
            writer.Insert(row);
        writer.Finish();
    });
}

Variable QueryEngine::Evaluate(const Ast::Expr& expression, Environment& environment) {
    return Calculate(*m_runner, environment, expression, Scope());
}

std::optional<bool> QueryEngine::Test(const Ast::Expr& condition, Environment& environment) {
    const Value truth = Evaluate(condition, environment).value;
    return truth.IsNull() ? std::nullopt : std::optional(truth.ToInteger() != 0);
}

std::unique_ptr<Evaluator> QueryEngine::MakeEvaluator(Environment& environment) {
    return std::make_unique<TextEvaluator>(*m_runner, environment);
}

std::vector<ResultColumn> QueryEngine::Describe(const Ast::Query& query, Environment& environment) {
    return Binding(*m_runner, environment, Purpose::Describe).binder.BindQuery(query).columns;
}

std::vector<ResultColumn> QueryEngine::DescribeView(const Ast::Query& query, UserId creator, Environment& environment) {
    Binding binding(*m_runner, environment, Purpose::Describe);
    binding.binder.EnterView(creator);
    Relation relation = binding.binder.BindQuery(query);
    for (const std::size_t position : relation.unnamed)
        relation.columns[position].name.clear();
    return relation.columns;
}

void QueryEngine::Check(const Ast::Expr& expressionOrCondition, Environment& environment) {
    Binding(*m_runner, environment, Purpose::Describe).binder.BindPlain(expressionOrCondition, Scope());
}

Type QueryEngine::Check(const Ast::Expr& expressionOrCondition, const Table& table, Environment& environment) {
    Binding binding(*m_runner, environment, Purpose::Describe);
    return binding.binder.BindPlain(expressionOrCondition, RowScope(table, nullptr))->type;
}

void QueryEngine::Check(const Ast::Insert& statement, Environment& environment) {
    CheckChange(*m_runner, statement, environment);
}

void QueryEngine::Check(const Ast::Update& statement, Environment& environment) {
    CheckChange(*m_runner, statement, environment);
}

void QueryEngine::Check(const Ast::Delete& statement, Environment& environment) {
    CheckChange(*m_runner, statement, environment);
}

void QueryEngine::Check(const Ast::Merge& statement, Environment& environment) {
    CheckChange(*m_runner, statement, environment);
}

} // namespace StandIn::Sql
