// A position in the tokens of a text, with the steps that every rule of the grammar takes.
#pragma once

#include "StandIn/Server/Syntax/Lexer.h"
#include "StandIn/Server/Syntax/Tree.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace StandIn::Sql {

// A phrase is one or more symbols or lower-case words with single blanks between them: "if not exists".
class TokenReader {
public:
    TokenReader(std::string_view text, bool escapes) : m_text(text), m_tokens(Tokenize(text, escapes)) {}

    const Token& Peek(std::size_t ahead = 0) const { return m_tokens[std::min(m_next + ahead, m_tokens.size() - 1)]; }
    const Token& Take();
    bool AtEnd() const { return Peek().kind == Token::Kind::End; }
    std::size_t Position() const { return Peek().begin; }
    std::string TextSince(std::size_t position) const;

    bool At(std::string_view phrase) const { return Match(phrase) > 0; }
    bool AtAny(std::initializer_list<std::string_view> phrases) const;
    bool Accept(std::string_view phrase);
    bool AcceptAny(std::initializer_list<std::string_view> phrases);
    void Expect(std::string_view phrase);
    void ExpectAny(std::initializer_list<std::string_view> phrases);
    void ExpectEnd() const;

    // The value that stands beside the first phrase found here.
    template <class T>
    std::optional<T> AcceptOneOf(std::initializer_list<std::pair<std::string_view, T>> choices) {
        for (const auto& [phrase, value] : choices)
            if (Accept(phrase))
                return value;
        return std::nullopt;
    }

    template <class T>
    T ExpectOneOf(std::initializer_list<std::pair<std::string_view, T>> choices) {
        if (const auto choice = AcceptOneOf(choices))
            return *choice;
        Fail();
    }

    template <class Rule>
    auto CommaList(Rule rule) {
        std::vector<decltype(rule())> items;
        do
            items.push_back(rule());
        while (Accept(","));
        return items;
    }

    template <class Rule>
    auto Bracketed(Rule rule) {
        Expect("(");
        auto inner = rule();
        Expect(")");
        return inner;
    }

    std::string Identifier();
    std::string OptionalIdentifier();
    std::string IdentifierOrString();
    std::string StringLiteral();
    std::int64_t IntegerLiteral();
    Ast::QualifiedName ObjectName();
    Ast::Names IdentifierList();
    Ast::Names OptionalColumnList();

    // Whether a query begins `ahead` tokens on, as against a bracketed expression or join that starts with one.
    bool AtQuery(std::size_t ahead = 0) const;

    [[noreturn]] void Fail(std::string_view reason = {}) const { FailAt(Position(), reason); }
    [[noreturn]] void FailAt(std::size_t position, std::string_view reason) const;

private:
    std::size_t Match(std::string_view phrase) const; // its number of tokens, or 0

    std::string_view m_text;
    std::vector<Token> m_tokens;
    std::size_t m_next = 0;
};

} // namespace StandIn::Sql
