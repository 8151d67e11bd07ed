// Binds calls of aggregate, window, built-in and user functions.
#include <algorithm>

#include "StandIn/Server/Error.h"
#include "StandIn/Server/Query/Binder.h"
#include "StandIn/Server/Query/Functions.h"
#include "StandIn/Server/Query/Operators.h"

namespace StandIn::Sql {
namespace {

constexpr std::size_t kMany = 1000;
constexpr Type kName{TypeKind::Varchar, 128};

struct SessionFunction {
    std::string_view name;
    std::size_t fewestArguments;
    std::size_t mostArguments;
    Type result;
};

// The environment answers these.
constexpr SessionFunction kSessionFunctions[] = {
    {"connection_property", 1, 2, kLongVarchar},
    {"current database", 0, 0, kName},
    {"current user", 0, 0, kName},
    {"db_id", 0, 1, kInteger},
    {"db_property", 1, 2, kLongVarchar},
    {"errormsg", 0, 1, kLongVarchar},
    {"event_parameter", 1, 1, kLongVarchar},
    {"next_connection", 1, 2, kInteger},
    {"property", 1, 1, kLongVarchar},
};

void Expect(const std::string& name, const Terms& arguments, std::size_t fewest, std::size_t most) {
    if (arguments.size() < fewest || arguments.size() > most)
        throw Error(kWrongArgumentCount, "Wrong number of parameters to function '" + name + "'");
}

void RequireSharedOrder(const std::vector<SortKey>& order, const Scope& scope) {
    const auto same = [](const SortKey& left, const SortKey& right) {
        return left.descending == right.descending && SameTerm(*left.value, *right.value);
    };
    if (scope.listOrder.empty())
        scope.listOrder = order;
    else if (!order.empty() && !std::ranges::equal(order, scope.listOrder, same))
        throw Error(kOrderingsDiffer, "The ordered aggregates of one SELECT must have the same ORDER BY");
}

// The functions that are operators by another name, most of which treat NULL in a way of their own.
TermPtr BindOperatorFunction(const std::string& name, const Terms& arguments) {
    using Comparison = Ast::Comparison::Op;
    if (name == "isnull" || name == "coalesce") {
        Expect(name, arguments, 2, kMany);
        return MakeCoalesce(arguments);
    }
    if (name == "ifnull") {
        Expect(name, arguments, 2, 3);
        return MakeCase(
            {MakeIsNull(arguments[0]), arguments[1], arguments.size() > 2 ? arguments[2] : MakeConstant(Value())});
    }
    if (name == "nullif") {
        Expect(name, arguments, 2, 2);
        return MakeCase(
            {MakeComparison(Comparison::Equal, arguments[0], arguments[1]), MakeConstant(Value()), arguments[0]});
    }
    if (name == "greater" || name == "lesser") {
        Expect(name, arguments, 2, 2);
        const Comparison op = name == "greater" ? Comparison::GreaterOrEqual : Comparison::LessOrEqual;
        return MakeIf(MakeComparison(op, arguments[0], arguments[1]), arguments[0], arguments[1]);
    }
    if (name == "mod") {
        Expect(name, arguments, 2, 2);
        return MakeBinary(Ast::Binary::Op::Modulo, arguments[0], arguments[1]);
    }
    if (name == "string") {
        Expect(name, arguments, 1, kMany);
        return MakeConcatenation(arguments);
    }
    return nullptr;
}

TermPtr BindBuiltin(const std::string& name, const Terms& arguments) {
    for (const auto functions : {TextFunctions(), NumberFunctions(), DateFunctions()}) {
        const auto found = std::ranges::find(functions, name, &Builtin::name);
        if (found == functions.end())
            continue;
        Expect(name, arguments, found->fewestArguments, found->mostArguments);
        if (name == "dateadd" || name == "datediff" || name == "datepart")
            CheckDatePart(arguments[0]->value.ToText());
        return MakeStrictCall(name, found->result(arguments.empty() ? Type() : arguments[0]->type), arguments,
                              found->run);
    }
    return BindOperatorFunction(name, arguments);
}

} // namespace

TermPtr Binder::BindNode(const Ast::FunctionCall& call, const Scope& scope) {
    Terms arguments = Bind(call.arguments, scope);
    const std::string name = call.function.owner.empty() ? FoldName(call.function.name) : "";
    if (auto aggregate = BindAggregate(name, call, arguments, scope)) {
        if (std::ranges::any_of(aggregate->operands, call.over ? &Term::hasWindow : &Term::hasAggregate))
            throw Error(kMisplacedAggregate, "Invalid use of an aggregate function inside '" + name + "'");
        const TermPtr term = call.over ? BindWindow(*aggregate, *call.over, scope) : MakeTerm(std::move(*aggregate));
        return name == "list" ? MakeCoalesce({term, MakeConstant(Value::Text(""))}) : term;
    }
    if (call.over || call.distinct || !call.orderBy.empty() || (call.star && name != "now" && name != "today"))
        throw Error(kUnknownProcedure, "Aggregate function '" + call.function.name + "' not found");
    if (TermPtr builtin = BindBuiltin(name, arguments))
        return builtin;
    if (TermPtr session = BindSessionFunction(name, arguments))
        return session;
    return BindUserFunction(call.function, std::move(arguments));
}

std::optional<Term> Binder::BindAggregate(const std::string& name, const Ast::FunctionCall& call,
                                          const Terms& arguments, const Scope& scope) {
    if (name == "list") {
        Expect(name, arguments, 1, 2);
        const TermPtr separator = arguments.size() > 1 ? arguments[1] : MakeConstant(Value::Text(","));
        if (separator->inputCount > 0)
            throw Error(kInvalidExpression, "The separator of LIST must be a constant");
        const std::vector<SortKey> order = BindSortKeys(call.orderBy, scope);
        RequireSharedOrder(order, scope);
        return ListOf(arguments[0], separator, call.distinct, order);
    }
    if (!call.orderBy.empty())
        return std::nullopt;
    if (call.over && (name == "row_number" || name == "rank" || name == "dense_rank")) {
        Expect(name, arguments, 0, 0);
        if (call.over->orderBy.empty())
            throw Error(kInvalidExpression, "The window of '" + name + "' needs an ORDER BY");
        return Term{.type = kInteger, .spelling = name + "()"};
    }
    if (name == "count" && arguments.empty())
        return CountOf(nullptr, false);
    if (name != "count" && name != "sum" && name != "avg" && name != "min" && name != "max")
        return std::nullopt;
    Expect(name, arguments, 1, 1);
    const TermPtr value = WarningOfNull(arguments[0], scope);
    return name == "count" ? CountOf(value, call.distinct)
           : name == "sum" ? SumOf(value, call.distinct)
           : name == "avg" ? AverageOf(value, call.distinct)
                           : ExtremeOf(value, name == "max");
}

TermPtr Binder::WarningOfNull(const TermPtr& argument, const Scope& scope) {
    // A NOT NULL column stays bare, so that SQLite can take its extremes from an index.
    const TablePtr table = scope.sources.size() == 1 ? scope.sources[0].table : nullptr;
    const auto column =
        table && argument->kind == Term::Kind::Column ? table->FindColumn(argument->name) : std::nullopt;
    if (column && !table->columns[*column].nullable)
        return argument;
    return MakeCall("aggregated", argument->type, {argument}, [&environment = m_environment](const Operands& operands) {
        Value value = operands[0];
        if (value.IsNull())
            environment.NoteSkippedNull();
        return value;
    });
}

TermPtr Binder::BindWindow(Term function, const Ast::Window& window, const Scope& scope) {
    function.kind = Term::Kind::Window;
    function.spelling += " OVER (";
    if (!window.partitionBy.empty())
        function.spelling += "PARTITION BY " + Placeholders(window.partitionBy.size());
    for (const Ast::ExprPtr& key : window.partitionBy)
        function.operands.push_back(Bind(*key, scope));
    if (!window.orderBy.empty()) {
        function.spelling += " ORDER BY " + Joined(BindSortKeys(window.orderBy, scope), ", ", [&](const SortKey& key) {
                                 function.operands.push_back(key.value);
                                 return key.descending ? "$ DESC" : "$";
                             });
    }
    function.spelling += ')';
    return MakeTerm(std::move(function));
}

TermPtr Binder::BindSessionFunction(const std::string& name, const Terms& arguments) {
    Environment& environment = m_environment;
    Catalog& catalog = GetCatalog();
    if (name == "user_id") {
        Expect(name, arguments, 0, 1);
        const TermPtr who = arguments.empty() ? BindSessionFunction("current user", {}) : arguments[0];
        return MakeStrictCall(name, kInteger, {who}, [&catalog](const Row& values) {
            const UserPtr user = catalog.FindUser(values[0].ToText());
            return user ? Value::Integer(user->id) : Value();
        });
    }
    if (name == "user_name") {
        Expect(name, arguments, 0, 1);
        if (arguments.empty())
            return BindSessionFunction("current user", {});
        return MakeStrictCall(name, kName, arguments, [&catalog](const Row& values) {
            const std::vector<UserPtr> users = catalog.All<User>();
            const auto user = std::ranges::find(users, values[0].ToInteger(), &User::id);
            return user == users.end() ? Value() : Value::Text((*user)->name);
        });
    }
    const auto found = std::ranges::find(kSessionFunctions, name, &SessionFunction::name);
    if (found == std::end(kSessionFunctions))
        return nullptr;
    Expect(name, arguments, found->fewestArguments, found->mostArguments);
    return MakeCall(name, found->result, arguments, [&environment, found](const Operands& operands) {
        return Cast(environment.CallSessionFunction(found->name, operands.All()), found->result);
    });
}

TermPtr Binder::BindUserFunction(const Ast::QualifiedName& name, Terms arguments) {
    const RoutinePtr function = GetCatalog().Find<Routine>(name.owner, name.name, m_user);
    if (!function || !function->isFunction)
        throw Error(kUnknownProcedure, "Procedure '" + name.name + "' not found");
    Require(*function, Right::Execute);
    const Type type = m_environment.DescribeFunction(function, arguments.size());
    return MakeCall(std::to_string(function->id), type, std::move(arguments),
                    [&environment = m_environment, function, type](const Operands& operands) {
                        return Convert(environment.CallFunction(function, operands.All()), type);
                    });
}

} // namespace StandIn::Sql
