/*
 * Moves a single index, `m_next`, forward through the tokens that the constructor made from the
 * text. Match compares a phrase with the tokens at that index without moving it; Accept advances
 * by the number matched, and Expect turns a miss into an error. Names, numbers and lists are built
 * from these steps. Errors go through FailAt, which throws, and tokens taken before a failure are
 * not given back, so a rule has to look before it takes if another is to have a try.
 */
#include "StandIn/Server/Syntax/TokenReader.h"

#include "StandIn/Server/Error.h"

#include <charconv>

namespace StandIn::Sql {

const Token& TokenReader::Take() {
    if (AtEnd())
        Fail();
    return m_tokens[m_next++];
}

// Runs to the end of the last token taken, so blanks and comments before the next one are left
// out. If nothing has been taken since `position`, the result is empty.
std::string TokenReader::TextSince(std::size_t position) const {
    const std::size_t end = m_next > 0 ? m_tokens[m_next - 1].end : 0;
    return end > position ? std::string(m_text.substr(position, end - position)) : std::string();
}

// Compares word by word: for "if not exists" the token "if" is cut off with its blank, then "not",
// and "exists" uses up the rest, which gives 3. A token has to end where a word of the phrase
// ends, so a name "i" does not match "if". An empty key never matches.
std::size_t TokenReader::Match(std::string_view phrase) const {
    for (std::size_t count = 0;; ++count) {
        const std::string& key = Peek(count).key;
        if (key.empty() || key.front() != phrase.front() || !phrase.starts_with(key))
            return 0;
        if (phrase.size() == key.size())
            return count + 1;
        if (phrase[key.size()] != ' ')
            return 0;
        phrase.remove_prefix(key.size() + 1);
    }
}

bool TokenReader::AtAny(std::initializer_list<std::string_view> phrases) const {
    return std::ranges::any_of(phrases, [this](std::string_view phrase) { return At(phrase); });
}

bool TokenReader::Accept(std::string_view phrase) {
    const std::size_t count = Match(phrase);
    m_next += count;
    return count > 0;
}

// Stops at the first phrase that fits, so a longer phrase has to stand before one that is its
// beginning.
bool TokenReader::AcceptAny(std::initializer_list<std::string_view> phrases) {
    return std::ranges::any_of(phrases, [this](std::string_view phrase) { return Accept(phrase); });
}

void TokenReader::Expect(std::string_view phrase) {
    if (!Accept(phrase))
        Fail("expected '" + std::string(phrase) + "'");
}

void TokenReader::ExpectAny(std::initializer_list<std::string_view> phrases) {
    if (!AcceptAny(phrases))
        Fail("expected '" + std::string(*phrases.begin()) + "'");
}

void TokenReader::ExpectEnd() const {
    if (!AtEnd())
        Fail();
}

std::string TokenReader::Identifier() {
    if (!Peek().IsName())
        Fail(Peek().reserved ? "a reserved word is no name" : "expected a name");
    return Take().text;
}

std::string TokenReader::OptionalIdentifier() {
    return Peek().IsName() ? Take().text : std::string();
}

std::string TokenReader::IdentifierOrString() {
    return Peek().kind == Token::Kind::String ? Take().text : Identifier();
}

std::string TokenReader::StringLiteral() {
    if (Peek().kind != Token::Kind::String)
        Fail("expected a string");
    return Take().text;
}

std::int64_t TokenReader::IntegerLiteral() {
    // The sign is joined to the digits before conversion because -9223372036854775808 fits while
    // its digits alone do not. A number out of range fails like a missing one.
    const std::string sign = Accept("-") ? "-" : "";
    const std::string digits = sign + Peek().text;
    std::int64_t number = 0;
    if (Peek().kind != Token::Kind::Integer ||
        std::from_chars(digits.data(), digits.data() + digits.size(), number).ec != std::errc())
        Fail("expected an integer");
    Take();
    return number;
}

// A name without a dot leaves the qualifier empty.
Ast::QualifiedName TokenReader::ObjectName() {
    std::string first = Identifier();
    if (Accept("."))
        return {std::move(first), Identifier()};
    return {{}, std::move(first)};
}

Ast::Names TokenReader::IdentifierList() {
    return CommaList([this] { return Identifier(); });
}

Ast::Names TokenReader::OptionalColumnList() {
    return At("(") ? Bracketed([this] { return IdentifierList(); }) : Ast::Names();
}

// Looks behind the closing bracket of each opening one: in "(select 1) + 2" a plus follows, so
// this is an expression, while "(select 1) union select 2" goes on as a query.
bool TokenReader::AtQuery(std::size_t ahead) const {
    for (; Peek(ahead).key == "("; ++ahead) {
        const std::string& after = m_tokens[Peek(ahead).closer + 1].key;
        if (after != ")" && after != "union" && after != "except" && after != "intersect" && after != "order")
            return false;
    }
    return Peek(ahead).key == "select" || Peek(ahead).key == "with";
}

void TokenReader::FailAt(std::size_t position, std::string_view reason) const {
    // The tokens are in order of their beginnings, so this finds the one at `position` or the next
    // after it. The position must not lie beyond the beginning of the last token.
    const Token& token = *std::ranges::lower_bound(m_tokens, position, {}, &Token::begin);
    std::string near = token.key.empty() || token.kind == Token::Kind::Word ? token.text : token.key;
    if (token.kind == Token::Kind::End)
        near = "(end of text)";
    else if (token.kind == Token::Kind::String)
        near = "(a string)"; // which may be a password
    std::string message = "Syntax error near '" + near + "' on line " + std::to_string(LineOf(m_text, position));
    if (!reason.empty())
        message += ": " + std::string(reason);
    throw Error(kSyntaxError, message, position);
}

} // namespace StandIn::Sql
