// Splits SQL text into tokens.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace StandIn::Sql {

struct Token {
    enum class Kind { Word, QuotedName, Integer, Decimal, Float, String, Binary, Symbol, End };

    Kind kind = Kind::End;
    bool reserved = false;
    std::string text; // a name without its quotes, a literal with its escapes resolved
    std::string key;  // a word in lower case, or a symbol; empty for the other kinds
    std::size_t begin = 0;
    std::size_t end = 0;
    std::size_t closer = 0; // of "(": the index of its ")", or 0 without one

    bool IsName() const { return kind == Kind::QuotedName || (kind == Kind::Word && !reserved); }
};

// The last token is End. Throws kSyntaxError.
std::vector<Token> Tokenize(std::string_view text, bool escapes);

// The line, from 1, that holds the byte at `position`.
std::size_t LineOf(std::string_view text, std::size_t position);

} // namespace StandIn::Sql
