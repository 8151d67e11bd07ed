// Runs plans, and defines the two functions that their SQL calls: compute for a term and accumulate for an aggregate.
// The first argument of both is the term's number in the plan.
#include "StandIn/Server/Query/Runner.h"

#include <sqlite3.h>

#include <utility>

#include "StandIn/Server/Encoding.h"
#include "StandIn/Server/Error.h"
#include "StandIn/Server/Syntax/Parser.h"

namespace StandIn::Sql {
namespace {

constexpr std::size_t kMaxIdleStatements = 256;

template <class Pointer>
const auto& Cached(std::unordered_map<std::string, Pointer>& trees, const std::string& text,
                   Pointer (*parse)(std::string_view)) {
    Pointer& tree = trees[text];
    if (!tree)
        tree = parse(text);
    return *tree;
}

} // namespace

struct Runner::Callbacks {
    static Runner& RunnerOf(sqlite3_context* context) { return *static_cast<Runner*>(sqlite3_user_data(context)); }

    static const Term& TermOf(sqlite3_context* context, sqlite3_value** arguments) {
        return RunnerOf(context).m_running->Callback(static_cast<std::size_t>(sqlite3_value_int(arguments[0])));
    }

    static void Guarded(sqlite3_context* context, const auto& work) {
        try {
            work();
        } catch (...) {
            RunnerOf(context).m_catalog.Storage().SetCallbackError(std::current_exception());
            sqlite3_result_error(context, "callback failed", -1);
        }
    }

    // Null for a group without rows, unless `create` is set.
    static Accumulator** StateOf(sqlite3_context* context, bool create) {
        return static_cast<Accumulator**>(sqlite3_aggregate_context(context, create ? sizeof(Accumulator*) : 0));
    }

    static void Compute(sqlite3_context* context, int, sqlite3_value** arguments) {
        Guarded(context, [&] { SetResult(context, Sql::Compute(TermOf(context, arguments), arguments + 1)); });
    }

    static void Add(sqlite3_context* context, int count, sqlite3_value** arguments) {
        Guarded(context, [&] {
            const Term& term = TermOf(context, arguments);
            Accumulator** state = StateOf(context, true);
            if (!*state)
                *state = term.accumulator().release();
            Row operands;
            for (int i = 1; i < count; ++i)
                operands.push_back(ReadValue(arguments[i], term.operands[i - 1]->type));
            (*state)->Add(std::move(operands));
        });
    }

    static void Remove(sqlite3_context* context, int, sqlite3_value**) {
        Guarded(context, [] { throw Error(kNotImplemented, "A window whose start moves is not implemented"); });
    }

    static void Result(sqlite3_context* context) {
        if (Accumulator** state = StateOf(context, false); state && *state)
            Guarded(context, [&] { SetResult(context, (*state)->Result()); });
    }

    static void Finish(sqlite3_context* context) {
        Result(context);
        if (Accumulator** state = StateOf(context, false))
            delete *state;
    }
};

Runner::Runner(Catalog& catalog) : m_catalog(catalog) {
    sqlite3* database = catalog.Storage().Handle();
    sqlite3_create_function(database, "compute", -1, SQLITE_UTF8, this, Callbacks::Compute, nullptr, nullptr);
    sqlite3_create_window_function(database, "accumulate", -1, SQLITE_UTF8, this, Callbacks::Add, Callbacks::Finish,
                                   Callbacks::Result, Callbacks::Remove, nullptr);
}

std::vector<Row> Runner::Run(Plan& plan, const Relation& relation) {
    // A statement is taken out while it runs, because a function that it calls may run the same one.
    std::string sql = plan.Statement(relation.sql);
    auto idle = m_idle.extract(sql);
    auto statement = idle ? std::move(idle.mapped()) : std::make_unique<SqliteStatement>(m_catalog.Storage(), sql);

    // The last parameters may belong to terms that were written and then not needed.
    for (int i = 0; i < sqlite3_bind_parameter_count(statement->Handle()); ++i)
        statement->Bind(i + 1, plan.Parameters()[i]);

    std::vector<Row> rows;
    const Plan* outer = std::exchange(m_running, &plan);
    try {
        while (statement->Step()) {
            Row& row = rows.emplace_back();
            row.reserve(relation.columns.size());
            for (const ResultColumn& column : relation.columns)
                row.push_back(statement->Column(static_cast<int>(row.size()), column.type));
        }
    } catch (...) {
        m_running = outer;
        throw;
    }
    m_running = outer;

    if (m_idle.size() >= kMaxIdleStatements)
        m_idle.clear();
    m_idle.emplace(std::move(sql), std::move(statement));
    return rows;
}

Value Runner::Run(Plan& plan, const TermPtr& term) {
    if (term->inputCount == 0)
        return Compute(*term);
    return Run(plan, Relation{"SELECT " + plan.Sql(term), {{"", term->type}}})[0][0];
}

const Ast::Query& Runner::ParsedQuery(const std::string& text) {
    return Cached(m_queries, text, ParseQuery);
}

const Ast::Expr& Runner::ParsedValue(const std::string& text) {
    return Cached(m_expressions, text, ParseValue);
}

const Ast::Expr& Runner::ParsedCondition(const std::string& text) {
    return Cached(m_expressions, text, ParseCondition);
}

} // namespace StandIn::Sql
