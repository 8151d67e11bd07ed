// The rules of the recursive-descent parser, one function each. Use it through Parser.h.
#pragma once

#include "StandIn/Server/Syntax/TokenReader.h"

namespace StandIn::Sql::Ast {

class Grammar : public TokenReader {
public:
    using TokenReader::TokenReader;

    StatementPtr Batch();
    QueryPtr QueryExpression(SelectStatement* statement = nullptr); // only a statement may have INTO
    ExprPtr ValueExpression();
    ExprPtr Condition();

private:
    using StatementNode = decltype(Statement::node);

    // Whoever walks a tree recurses, so these two bound its height.
    class Nested {
    public:
        explicit Nested(Grammar& grammar);
        ~Nested() { --m_grammar.m_depth; }

    private:
        Grammar& m_grammar;
    };

    // A bracketed query, where the server refuses WITH.
    class InSubquery {
    public:
        explicit InSubquery(Grammar& grammar) : m_grammar(grammar) { ++grammar.m_subqueries; }
        ~InSubquery() { --m_grammar.m_subqueries; }

    private:
        Grammar& m_grammar;
    };

    // Operators and joins, which a loop reads but which make a tree as deep as they are many.
    class Chain {
    public:
        explicit Chain(Grammar& grammar) : m_grammar(grammar), m_outer(std::exchange(grammar.m_links, 0)) {}
        ~Chain() { m_grammar.m_links = std::max(m_outer, m_grammar.m_links); }
        void Link();

    private:
        Grammar& m_grammar;
        int m_outer;
    };

    template <class Node>
    static ExprPtr MakeExpr(Node node, std::size_t position) {
        return std::make_shared<const Expr>(Expr{std::move(node), position});
    }

    static StatementPtr MakeStatement(StatementNode node, std::size_t position) {
        return std::make_shared<const Statement>(Statement{std::move(node), position});
    }

    // ExpressionGrammar.cpp
    ExprPtr AsValue(ExprPtr expression) const;
    ExprPtr AsCondition(ExprPtr expression) const;
    ExprPtr Connective(Logical::Op op);
    ExprPtr Negation();
    ExprPtr Predicate();
    ExprPtr NegatablePredicate(const ExprPtr& left);
    ExprPtr Operation(int lowestPrecedence);
    ExprPtr Signed();
    ExprPtr Primary();
    ExprPtr KeywordPrimary();
    ExprPtr NameOrCall();
    FunctionCall CallOf(QualifiedName function);
    Window WindowClause();
    Case CaseValue();
    IfValue IfExpression();
    Exprs ValueList();
    std::vector<OrderItem> OptionalOrderBy();
    std::vector<Argument> Arguments();
    std::vector<Argument> BracketedArguments();
    TypeName DataType();

    // QueryGrammar.cpp
    QueryPtr BracketedQuery();
    QueryPtr QueryOperand(SelectStatement* statement);
    Select SelectBlock(SelectStatement* statement);
    SelectItem SelectListItem(SelectStatement* statement);
    void Into(SelectStatement& statement);
    ExprPtr RowCount();
    ExprPtr OptionalTop();
    std::vector<TableRefPtr> OptionalFrom();
    TableRefPtr JoinedTables();
    TableRefPtr CrossedTables(); // a list, as one cross join
    std::optional<Join::Kind> JoinOperator();
    TableRefPtr TableOperand();
    DerivedTable Derived(bool lateral);
    ProcedureTable ProcedureInFrom(QualifiedName name);
    NamedTable AliasedTable(QualifiedName name);
    std::string OptionalAlias();
    SelectStatement QueryStatement();

    // ChangeGrammar.cpp
    Insert InsertStatement();
    StatementNode UpdateStatement();
    StatementNode DeleteStatement();
    template <class Change>
    StatementNode RowsToChange(Change change);
    Merge MergeStatement();
    Merge::When MergeBranch();
    ExprPtr ValueOrDefault();
    Exprs ValuesRow();
    std::vector<Assignment> Assignments();

    // TableGrammar.cpp
    CreateTable TableDefinition(CreateTable::Kind kind);
    ColumnDefinition Column(bool typeRequired);
    ColumnDefault Default();
    bool AtTableConstraint() const;
    Constraint TableConstraint();
    bool ColumnConstraint(ColumnDefinition& column);
    void References(Constraint& key);
    StoredExpr CheckCondition();
    IndexColumn IndexedColumn();
    Names KeyColumns();
    void OptionalDbspace();
    AlterTable TableAlteration();
    AlterTable::Clause AlterClause();
    AlterTable::Clause DropClause();
    CreateIndex IndexDefinition();

    // DefinitionGrammar.cpp
    StatementNode CreateStatement();
    StatementNode AlterStatement();
    StatementNode DropStatement();
    DefinitionNode ObjectDefinition(ObjectKind kind, CreateMode mode, QualifiedName name, std::size_t start);
    ObjectKind KindOfObject();
    CreateView ViewDefinition(CreateMode mode, ObjectKind kind, QualifiedName name, std::size_t start);
    CreateRoutine RoutineDefinition(CreateRoutine definition, bool isFunction, std::size_t start);
    Parameter RoutineParameter();
    void RoutineClauses(Routine& routine);
    CreateEvent EventDefinition(CreateMode mode, QualifiedName name, std::size_t start);
    void Schedule();
    CreateSequence SequenceDefinition(CreateMode mode, QualifiedName name);
    Comment CommentStatement();
    void MemberName(QualifiedName& table, QualifiedName& member);

    // RightsGrammar.cpp
    StatementNode GrantOrRevoke(bool revoke);
    StatementNode Authorities(bool revoke);
    Names Grantees(bool revoke);
    std::optional<std::string> OptionalPassword();
    SetOption OptionSetting();

    // StatementGrammar.cpp
    StatementPtr AnyStatement();
    std::optional<StatementNode> DataStatement();
    StatementNode ProceduralStatement();
    Statements StatementList(bool declarations = false);
    Statements Controlled();
    StatementNode Labelled(const std::string& label);
    Block CompoundStatement(const std::string& label);
    StatementPtr RoutineBody(bool transactSql);
    StatementNode Declaration();
    DeclareVariables VariableDeclaration(Names names);
    CursorSource CursorDefinition();
    If IfStatement();
    If CaseStatement();
    Jump JumpStatement();
    StatementNode SetStatement();
    Call CallStatement(std::string returnInto);
    StatementNode ExecuteStatement();
    RaiseError RaiseErrorStatement();
    FetchCursor FetchStatement();
    bool AtEndOfStatement() const;

    // OutsideGrammar.cpp
    std::optional<Outside> OutsideStatement();
    Outside MessageStatement();
    Outside UnloadStatement();
    Outside PublicationStatement();
    Outside SubscriptionStatement();

    bool m_transactSql = false;
    int m_depth = 0;
    int m_links = 0;
    int m_subqueries = 0; // WITH may head only a statement's own query
    int m_loops = 0;
    Names m_labels;
    std::size_t m_hostVariables = 0;
};

} // namespace StandIn::Sql::Ast
