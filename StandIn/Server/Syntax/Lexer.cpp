#include "StandIn/Server/Syntax/Lexer.h"

#include "StandIn/Server/Error.h"

#include <algorithm>
#include <unordered_set>

namespace StandIn::Sql {
namespace {

constexpr std::size_t kLongestName = 128;

constexpr std::string_view kReservedWords =
    "add all alter and any array as asc attach backup begin between bigint binary bit bottom break by call "
    "capability cascade case cast char char_convert character check checkpoint clear close comment commit "
    "compressed conflict connect constraint contains continue convert create cross cube current "
    "current_timestamp current_user cursor date datetimeoffset dbspace deallocate dec decimal declare default "
    "delete deleting desc detach distinct do double drop dynamic else elseif encrypted end endif escape "
    "except exception exec execute executing executing_user existing exists externlogin extract false fetch first "
    "float for force foreign forward from full goto grant group having holdlock identified if in index inner "
    "inout insensitive insert inserting install instead int integer integrated intersect into invoking "
    "invoking_user is isolation join json kerberos key lateral left like lock login long match membership "
    "merge message mode modify natural nchar new no noholdlock not notify null numeric nvarchar of off on "
    "open openstring openxml option options or order others out outer over passthrough pivot precision "
    "prepare primary print privileges proc procedure procedure_owner publication raiserror readtext real "
    "reference references refresh release remote remove rename reorganize resource restore restrict return "
    "revoke right rollback rollup row rowtype save savepoint scroll select sensitive session session_user set "
    "setuser share smallint some spatial sqlcode sqlstate start stop subtrans subtransaction synchronize "
    "table temporary then time timeline timestamp tinyint to top tran treat trigger true truncate tsequal unbounded "
    "union unique uniqueidentifier unknown unnest unpivot unsigned update updating user using validate values "
    "varbinary varbit varchar variable varray varying view wait waitfor when where while window with within "
    "work writetext xml ";

bool IsReserved(std::string_view word) {
    static const auto words = [] {
        std::unordered_set<std::string_view> set;
        for (std::string_view rest = kReservedWords; !rest.empty(); rest.remove_prefix(rest.find(' ') + 1))
            set.insert(rest.substr(0, rest.find(' ')));
        return set;
    }();
    return words.contains(word);
}

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsLetter(char c) {
    return (Lower(c) >= 'a' && Lower(c) <= 'z') || c == '_' || c == '@' || c == '#' || c == '$' || (c & 0x80) != 0;
}

bool IsHexDigit(char c) {
    return IsDigit(c) || (Lower(c) >= 'a' && Lower(c) <= 'f');
}

char HexByte(char high, char low) {
    const auto value = [](char c) { return IsDigit(c) ? c - '0' : Lower(c) - 'a' + 10; };
    return static_cast<char>(value(high) * 16 + value(low));
}

class Lexer {
public:
    Lexer(std::string_view text, bool escapes) : m_text(text), m_escapes(escapes) {}

    std::vector<Token> Run() {
        std::vector<Token> tokens;
        std::vector<std::size_t> open;
        tokens.reserve(m_text.size() / 8 + 4);
        do {
            SkipBlanksAndComments();
            Token& token = tokens.emplace_back();
            token.begin = m_at;
            if (m_at < m_text.size())
                Read(token);
            token.end = m_at;
            if (token.key == "(") {
                open.push_back(tokens.size() - 1);
            } else if (token.key == ")" && !open.empty()) {
                tokens[open.back()].closer = tokens.size() - 1;
                open.pop_back();
            }
        } while (tokens.back().kind != Token::Kind::End);
        return tokens;
    }

private:
    char Peek(std::size_t ahead = 0) const { return m_at + ahead < m_text.size() ? m_text[m_at + ahead] : '\0'; }
    bool At(char first, char second) const { return Peek() == first && Peek(1) == second; }

    [[noreturn]] void Fail(const std::string& what, std::size_t position) const {
        throw Error(kSyntaxError, "Syntax error: " + what + " on line " + std::to_string(LineOf(m_text, position)),
                    position);
    }

    void SkipWhile(bool (*wanted)(char)) {
        while (wanted(Peek()))
            ++m_at;
    }

    void SkipBlanksAndComments() {
        for (;;) {
            SkipWhile([](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
            if (At('-', '-') || At('/', '/'))
                m_at = std::min(m_text.find('\n', m_at), m_text.size());
            else if (At('/', '*'))
                SkipBlockComment();
            else
                return;
        }
    }

    void SkipBlockComment() {
        const std::size_t begin = m_at;
        std::size_t depth = 0;
        do {
            if (m_at >= m_text.size())
                Fail("unclosed comment", begin);
            if (At('/', '*')) {
                ++depth;
                ++m_at;
            } else if (At('*', '/')) {
                --depth;
                ++m_at;
            }
            ++m_at;
        } while (depth > 0);
    }

    void Read(Token& token) {
        const char c = Peek();
        if (c == '\'' || At('N', '\''))
            ReadString(token);
        else if (IsLetter(c))
            ReadWord(token);
        else if (At('0', 'x') || At('0', 'X'))
            ReadBinary(token);
        else if (IsDigit(c) || (c == '.' && IsDigit(Peek(1))))
            ReadNumber(token);
        else if (c == '"' || c == '`' || c == '[')
            ReadQuotedName(token, c == '[' ? ']' : c);
        else
            ReadSymbol(token);

        const bool isName = token.kind == Token::Kind::Word || token.kind == Token::Kind::QuotedName;
        if (isName && (token.text.empty() || token.text.size() > kLongestName))
            Fail("a name that is empty or too long", token.begin);
    }

    void ReadWord(Token& token) {
        SkipWhile([](char c) { return IsLetter(c) || IsDigit(c); });
        token.kind = Token::Kind::Word;
        token.text = m_text.substr(token.begin, m_at - token.begin);
        token.key = token.text;
        std::ranges::transform(token.key, token.key.begin(), Lower);
        token.reserved = IsReserved(token.key);
    }

    void ReadNumber(Token& token) {
        token.kind = Token::Kind::Integer;
        SkipWhile(IsDigit);
        if (Peek() == '.') {
            token.kind = Token::Kind::Decimal;
            ++m_at;
            SkipWhile(IsDigit);
        }
        const std::size_t exponent = Peek(1) == '+' || Peek(1) == '-' ? 2 : 1;
        if (Lower(Peek()) == 'e' && IsDigit(Peek(exponent))) {
            token.kind = Token::Kind::Float;
            m_at += exponent;
            SkipWhile(IsDigit);
        }
        if (IsLetter(Peek()))
            Fail("a malformed number", token.begin);
        token.text = m_text.substr(token.begin, m_at - token.begin);
    }

    void ReadBinary(Token& token) {
        m_at += 2;
        SkipWhile(IsHexDigit);
        std::string digits(m_text.substr(token.begin + 2, m_at - token.begin - 2));
        if (IsLetter(Peek()))
            Fail("a malformed number", token.begin);
        if (digits.size() % 2 != 0)
            digits.insert(digits.begin(), '0');
        token.kind = Token::Kind::Binary;
        for (std::size_t i = 0; i < digits.size(); i += 2)
            token.text += HexByte(digits[i], digits[i + 1]);
    }

    void ReadString(Token& token) {
        token.kind = Token::Kind::String;
        m_at += Peek() == 'N' ? 2 : 1;
        while (Peek() != '\'' || At('\'', '\'')) {
            if (m_at >= m_text.size())
                Fail("unclosed string", token.begin);
            if (At('\'', '\'') || (m_escapes && At('\\', '\\'))) {
                token.text += Peek();
                m_at += 2;
            } else if (m_escapes && At('\\', 'n')) {
                token.text += '\n';
                m_at += 2;
            } else if (m_escapes && At('\\', 'x') && IsHexDigit(Peek(2)) && IsHexDigit(Peek(3))) {
                token.text += HexByte(Peek(2), Peek(3));
                m_at += 4;
            } else {
                token.text += m_text[m_at++];
            }
        }
        ++m_at;
    }

    void ReadQuotedName(Token& token, char closing) {
        token.kind = Token::Kind::QuotedName;
        for (++m_at;; ++m_at) {
            const char c = Peek();
            if (closing == '"' && At('"', '"'))
                ++m_at;
            else if (c == closing)
                break;
            else if (static_cast<unsigned char>(c) < ' ' || std::string_view("\"\\[]`").find(c) != std::string::npos)
                Fail("a malformed quoted name", token.begin);
            token.text += c;
        }
        ++m_at;
    }

    void ReadSymbol(Token& token) {
        const bool twoCharacters = At('<', '=') || At('>', '=') || At('<', '>') || At('!', '=') || At('|', '|');
        if (!twoCharacters && std::string_view("()+-*/%&|^=<>,.;:?").find(Peek()) == std::string::npos)
            Fail("a stray character", m_at);
        token.kind = Token::Kind::Symbol;
        token.key = m_text.substr(m_at, twoCharacters ? 2 : 1);
        m_at += token.key.size();
    }

    std::string_view m_text;
    bool m_escapes;
    std::size_t m_at = 0;
};

} // namespace

std::vector<Token> Tokenize(std::string_view text, bool escapes) {
    return Lexer(text, escapes).Run();
}

std::size_t LineOf(std::string_view text, std::size_t position) {
    return 1 + static_cast<std::size_t>(std::ranges::count(text.substr(0, position), '\n'));
}

} // namespace StandIn::Sql
