// Binds the names and types of one statement, or of one view within it, and lowers it into a plan.
#pragma once

#include <list>
#include <string>
#include <vector>

#include "StandIn/Server/Query/Aggregates.h"
#include "StandIn/Server/Query/Runner.h"
#include "StandIn/Server/Query/Scope.h"

namespace StandIn::Sql {

// A SELECT whose list is not written yet, because a union may still change its types.
struct SelectCore {
    bool distinct = false;
    Terms items;
    std::vector<std::string> names;
    std::vector<std::size_t> unnamed;
    std::string clauses; // FROM to HAVING
    std::size_t joinedTables = 0;
};

// ORDER BY, TOP and START AT.
struct Ordering {
    std::vector<SortKey> keys{};
    Ast::ExprPtr top{};
    Ast::ExprPtr startAt{};
};

class Binder {
public:
    // To describe a statement, the stored columns of its views are enough.
    enum class Purpose { Run, Describe };

    Binder(Runner& runner, Plan& plan, Environment& environment, Purpose purpose);

    // Binds names as the creator of a view does, who sees no temporary table.
    void EnterView(UserId creator);

    Catalog& GetCatalog() const { return m_runner.GetCatalog(); }
    Plan& GetPlan() const { return m_plan; }
    void Require(const Object& object, Right right, std::string_view column = {}) const;

    // BindExpression.cpp. A value or a condition; BindPlain refuses aggregates and window functions.
    TermPtr Bind(const Ast::Expr& expression, const Scope& scope);
    TermPtr BindPlain(const Ast::Expr& expression, const Scope& scope);
    std::vector<SortKey> BindSortKeys(const std::vector<Ast::OrderItem>& items, const Scope& scope);

    // BindQuery.cpp.
    Relation BindQuery(const Ast::Query& query, const Scope* outer = nullptr);
    Relation Finish(SelectCore core, const Ordering& ordering = {});
    std::string WhereClause(const Ast::ExprPtr& condition, const Scope& scope);

    // BindFrom.cpp. These add sources to the scope and give their SQL.
    std::string BindFrom(const std::vector<Ast::TableRefPtr>& items, Scope& scope);
    std::string AddStoredTable(const TablePtr& table, const std::string& alias, Scope& scope);
    TablePtr FindTable(const Ast::QualifiedName& name) const; // throws -141

private:
    // Something read from the query at `level`, by a query nested in it.
    struct OuterReference {
        int level;
        TermPtr value;
    };

    struct CommonTable {
        std::string name;
        bool mayRecur = false; // its WITH says RECURSIVE
        Relation relation{};   // its `sql` is its name in SQLite
        std::vector<OuterReference> references{};
        bool isComplete = false;
        bool recurs = false;
        bool readsOtherRecursion = false; // in the arm being bound
        int recursionLevel = -1;          // while its later arms are being bound, the level at which they may read it
        TermPtr iteration{}; // the hidden column that counts iterations, once the arm being bound has read it
    };

    // BindExpression.cpp.
    Terms Bind(const Ast::Exprs& expressions, const Scope& scope);
    TermPtr BindOrNull(const Ast::ExprPtr& expression, const Scope& scope);
    TermPtr BindNode(const Ast::Literal& node, const Scope& scope);
    TermPtr BindNode(const Ast::Name& node, const Scope& scope);
    TermPtr BindNode(const Ast::HostVariable& node, const Scope& scope);
    TermPtr BindNode(const Ast::Special& node, const Scope& scope);
    TermPtr BindNode(const Ast::SequenceValue& node, const Scope& scope);
    TermPtr BindNode(const Ast::Unary& node, const Scope& scope);
    TermPtr BindNode(const Ast::Binary& node, const Scope& scope);
    TermPtr BindNode(const Ast::Cast& node, const Scope& scope);
    TermPtr BindNode(const Ast::Case& node, const Scope& scope);
    TermPtr BindNode(const Ast::IfValue& node, const Scope& scope);
    TermPtr BindNode(const Ast::Subquery& node, const Scope& scope);
    TermPtr BindNode(const Ast::Comparison& node, const Scope& scope);
    TermPtr BindNode(const Ast::Logical& node, const Scope& scope);
    TermPtr BindNode(const Ast::Not& node, const Scope& scope);
    TermPtr BindNode(const Ast::IsNull& node, const Scope& scope);
    TermPtr BindNode(const Ast::Between& node, const Scope& scope);
    TermPtr BindNode(const Ast::Like& node, const Scope& scope);
    TermPtr BindNode(const Ast::In& node, const Scope& scope);
    TermPtr BindNode(const Ast::Exists& node, const Scope& scope);
    void RequireOwner(const Ast::Name& column, const Source& source) const;
    TermPtr MakeSubquery(const Type& type, std::string spelling, Terms operands, std::size_t mark, const Scope& scope);

    // BindCall.cpp.
    TermPtr BindNode(const Ast::FunctionCall& call, const Scope& scope);
    std::optional<Term> BindAggregate(const std::string& name, const Ast::FunctionCall& call, const Terms& arguments,
                                      const Scope& scope);
    TermPtr WarningOfNull(const TermPtr& argument, const Scope& scope);
    TermPtr BindWindow(Term function, const Ast::Window& window, const Scope& scope);
    TermPtr BindSessionFunction(const std::string& name, const Terms& arguments);
    TermPtr BindUserFunction(const Ast::QualifiedName& name, Terms arguments);

    // BindQuery.cpp.
    Relation BindBody(const Ast::Query& query, const Scope* outer, CommonTable* self);
    std::string BindCommonTable(const Ast::CommonTable& definition, bool recursive, const Scope* outer);
    SelectCore BindSelect(const Ast::Select& select, Scope& scope, const std::vector<Ast::OrderItem>& orderBy,
                          std::vector<SortKey>& keys);
    void BindItems(const Ast::Select& select, Scope& scope, SelectCore& core);
    SelectCore BindOperand(const Ast::Query& query, const Scope* outer);
    Relation BindSetOperation(const Ast::Query& query, const Scope* outer, CommonTable* self);
    TermPtr NextIteration(const TermPtr& iteration);
    std::string RowLimit(const Ast::Expr& count, std::int64_t least);
    Relation AsXml(SelectCore rows);

    // A query as the table of a SELECT of all its columns. `mark` is the size of m_references before it was bound.
    SelectCore SelectFrom(Relation relation, std::size_t mark, const Scope* outer);
    bool IsCorrelated(std::size_t mark, const Scope* outer) const;
    void MakeTable(Relation& relation, std::size_t mark, const Scope* outer); // leaves `sql` fit for a FROM clause

    // BindFrom.cpp.
    std::string BindTable(const Ast::TableRef& table, Scope& scope, bool lateral);
    std::string BindTable(const Ast::NamedTable& table, Scope& scope, bool lateral);
    std::string BindTable(const Ast::DerivedTable& table, Scope& scope, bool lateral);
    std::string BindTable(const Ast::ProcedureTable& table, Scope& scope, bool lateral);
    std::string BindTable(const Ast::Join& join, Scope& scope, bool lateral);
    std::string AddCommonTable(CommonTable& table, const std::string& alias, Scope& scope);
    std::string AddRelation(const Relation& relation, const std::string& alias, Scope& scope);
    std::string AddKeptRows(const std::string& numbers, const std::vector<ResultColumn>& columns,
                            const std::string& alias, Scope& scope);
    Relation BindView(const Table& view);

    Runner& m_runner;
    Plan& m_plan;
    Environment& m_environment;
    Purpose m_purpose;
    UserId m_user;
    int m_viewDepth = 0;
    bool m_checksRights = true;            // not inside a view: rights are checked on what the caller names
    std::list<CommonTable> m_commonTables; // those in sight, the innermost first
    std::vector<OuterReference> m_references;
};

// Adds the columns that "*" or "table.*" stands for.
void ExpandStar(const std::string& table, const Scope& scope, SelectCore& core);

// Gives the relation's columns the names of a column list. Without one, every column must have a name already.
void NameColumns(Relation& relation, const Ast::Names& names, const std::string& table);

} // namespace StandIn::Sql
