#include "StandIn/Server/Syntax/Parser.h"

#include "StandIn/Server/Error.h"
#include "StandIn/Server/Syntax/Grammar.h"

namespace StandIn::Sql {
namespace {

constexpr int kDeepestNesting = 100;
constexpr int kLongestChain = 1000;

template <class Rule>
auto ParseWhole(std::string_view text, bool escapes, Rule rule) {
    Ast::Grammar grammar(text, escapes);
    auto tree = rule(grammar);
    grammar.ExpectEnd();
    return tree;
}

} // namespace

Ast::Grammar::Nested::Nested(Grammar& grammar) : m_grammar(grammar) {
    if (++m_grammar.m_depth > kDeepestNesting)
        throw Error(kTooComplex, "The statement is nested too deeply", m_grammar.Position());
}

void Ast::Grammar::Chain::Link() {
    if (++m_grammar.m_links > kLongestChain)
        throw Error(kTooComplex, "The statement has too many operators in a row", m_grammar.Position());
}

Ast::StatementPtr Parse(std::string_view text, bool escapes) {
    return ParseWhole(text, escapes, [](Ast::Grammar& grammar) { return grammar.Batch(); });
}

Ast::QueryPtr ParseQuery(std::string_view text) {
    return ParseWhole(text, true, [](Ast::Grammar& grammar) { return grammar.QueryExpression(); });
}

Ast::ExprPtr ParseValue(std::string_view text) {
    return ParseWhole(text, true, [](Ast::Grammar& grammar) { return grammar.ValueExpression(); });
}

Ast::ExprPtr ParseCondition(std::string_view text) {
    return ParseWhole(text, true, [](Ast::Grammar& grammar) { return grammar.Condition(); });
}

} // namespace StandIn::Sql
