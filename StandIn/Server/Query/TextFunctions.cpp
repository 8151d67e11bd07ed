// The built-in functions on texts. A character is a byte, positions count from 1, and searches ignore case.
#include <algorithm>
#include <cctype>
#include <regex>

#include "StandIn/Server/Catalog/Names.h"
#include "StandIn/Server/Error.h"
#include "StandIn/Server/Query/Functions.h"
#include "StandIn/Server/Query/Operators.h"

namespace StandIn::Sql {
namespace {

// Computes the built-in text functions and lists them in the table that TextFunctions hands out. A
// function gets its arguments as a row and reads the required ones unchecked, relying on the
// bounds in its table entry, but tests the row's size before it reads an optional one. The
// functions that cut texts work out 1-based bounds and leave the clipping to Slice. Locate and
// Replace fold the case of both texts before they search, and Position turns the offset of a match
// into the result.
constexpr std::size_t kNone = std::string::npos;
constexpr std::size_t kMaxRegexBytes = 8000; // std::regex recurses

// The type of a part of the argument.
Type PartOf(const Type& type) {
    if (!type.IsText() && !type.IsBinary())
        return kLongVarchar;
    // A part can be shorter than a fixed width, so a CHAR becomes a VARCHAR of the same width.
    return type.kind == TypeKind::Char ? Type{TypeKind::Varchar, type.width} : type;
}

// Positions and lengths are INTEGERs, which keeps sums of them from overflowing.
std::int64_t IntegerOf(const Value& value) {
    return Convert(value, kInteger).ToInteger();
}

Value Position(std::size_t offset) {
    return Value::Integer(offset == kNone ? 0 : static_cast<std::int64_t>(offset) + 1);
}

// The characters from `first` up to but not including `end`, as far as the text has them.
Value Slice(const std::string& text, std::int64_t first, std::int64_t end) {
    // The length is measured after the start is clamped, so positions before the text use up part
    // of the range: on 'hello', first -1 and end 3 give 'he'. The upper limit, one past the last
    // character, keeps substr from throwing and gives an empty text.
    first = std::clamp<std::int64_t>(first, 1, std::ssize(text) + 1);
    return Value::Text(text.substr(first - 1, std::max<std::int64_t>(end - first, 0)));
}

Value Substring(const Row& arguments) {
    const std::int64_t start = IntegerOf(arguments[1]);
    if (arguments.size() < 3)
        return Slice(arguments[0].ToText(), start, INT64_MAX);
    const std::int64_t length = IntegerOf(arguments[2]);
    if (length < 0)
        throw Error(kOutOfRange, "The length of a substring is negative");
    return Slice(arguments[0].ToText(), start, start + length);
}

Value ByteSubstring(const Row& arguments) {
    const std::string bytes = arguments[0].ToText();
    std::int64_t start = IntegerOf(arguments[1]);
    const std::int64_t length = arguments.size() > 2 ? IntegerOf(arguments[2]) : std::ssize(bytes);
    // A negative start counts from the end, and a negative length runs backwards from the start.
    // On 'hello', start -1 becomes 5, and length -2 then gives the range from 4 up to 6, which is
    // 'lo'.
    if (start < 0)
        start += std::ssize(bytes) + 1;
    else if (start == 0)
        start = length < 0 ? std::ssize(bytes) : 1;
    return length < 0 ? Slice(bytes, start + length + 1, start + 1) : Slice(bytes, start, start + length);
}

Value Left(const Row& arguments) {
    return Slice(arguments[0].ToText(), 1, IntegerOf(arguments[1]) + 1);
}

Value Right(const Row& arguments) {
    const std::string text = arguments[0].ToText();
    // On 'hello', a count of 2 starts at 4 and gives 'lo'. A count above the size gives the whole
    // text, and one of zero or less an empty text.
    return Slice(text, std::ssize(text) - IntegerOf(arguments[1]) + 1, INT64_MAX);
}

Value Length(const Row& arguments) {
    return Value::Integer(std::ssize(arguments[0].ToText()));
}

Value Locate(const Row& arguments) {
    const std::string text = FoldName(arguments[0].ToText());
    const std::string sought = FoldName(arguments[1].ToText());
    const std::int64_t start = arguments.size() > 2 ? IntegerOf(arguments[2]) : 1;
    if (sought.empty())
        return Value::Integer(1);
    if (start >= 0)
        return Position(text.find(sought, std::max<std::int64_t>(start - 1, 0)));
    // A negative start looks for the last match in a text cut short at its end: -1 keeps all of
    // it, and -2 drops one character. In 'abcabc' from -2, 'bc' is sought in 'abcab' and found at
    // position 2.
    return Position(Slice(text, 1, std::ssize(text) + start + 2).Bytes().rfind(sought));
}

Value CharIndex(const Row& arguments) {
    // The sought text comes first here, but second in Locate.
    return Locate({arguments[1], arguments[0]});
}

Value PatternIndex(const Row& arguments) {
    const std::string pattern = arguments[0].ToText();
    const std::string text = arguments[1].ToText();
    // If the whole pattern matches, then the pattern without its leading '%' matches some suffix
    // of the text, so this test is what makes the loop below end.
    if (!MatchesLike(text, pattern))
        return Value::Integer(0);
    const std::size_t fixed = pattern.find_first_not_of('%');
    std::size_t start = 0;
    // For '%b%' in 'xxabc', 'b%' first matches at offset 3, which is position 4. A pattern of
    // nothing but '%' skips the loop and gives 1.
    while (fixed != kNone && !MatchesLike(std::string_view(text).substr(start), pattern.substr(fixed)))
        ++start;
    return Position(start);
}

Value Replace(const Row& arguments) {
    const std::string text = arguments[0].ToText();
    const std::string folded = FoldName(text);
    const std::string sought = FoldName(arguments[1].ToText());
    const std::string replacement = arguments[2].ToText();
    std::string result;
    std::size_t done = 0;
    // Matches are found in the folded copy but cut from the original, so folding must keep the
    // byte offsets. The search resumes after the match and never looks into the replacement. An
    // empty sought text changes nothing.
    for (std::size_t at; !sought.empty() && (at = folded.find(sought, done)) != kNone; done = at + sought.size())
        RequireModestLength(result.append(text, done, at - done).append(replacement).size());
    return Value::Text(result.append(text, done));
}

Value Stuff(const Row& arguments) {
    const std::string text = arguments[0].ToText();
    const std::int64_t start = IntegerOf(arguments[1]);
    // On 'abcdef', start 2 and length 3 keep 'a' and 'ef' around the new text.
    return Value::Text(Slice(text, 1, start).Bytes() + arguments[3].ToText() +
                       Slice(text, start + IntegerOf(arguments[2]), INT64_MAX).Bytes());
}

Value Repeat(const Row& arguments) {
    const std::string text = arguments[0].ToText();
    // A count of zero for an empty text avoids up to two billion useless appends.
    const std::int64_t count = text.empty() ? 0 : std::max<std::int64_t>(IntegerOf(arguments[1]), 0);
    RequireModestLength(text.size() * count);
    std::string result;
    for (std::int64_t i = 0; i < count; ++i)
        result += text;
    return Value::Text(std::move(result));
}

Value TrimLeft(const Row& arguments) {
    std::string text = arguments[0].ToText();
    // The second argument is a set of characters, not a prefix. If the text has no others, the
    // search gives npos and erase removes everything.
    return Value::Text(text.erase(0, text.find_first_not_of(arguments.size() > 1 ? arguments[1].ToText() : " ")));
}

Value TrimRight(const Row& arguments) {
    std::string text = arguments[0].ToText();
    // If nothing is to be kept, npos + 1 wraps to 0 and the whole text is erased.
    return Value::Text(text.erase(text.find_last_not_of(arguments.size() > 1 ? arguments[1].ToText() : " ") + 1));
}

Value Trim(const Row& arguments) {
    Row rest = arguments;
    rest[0] = TrimLeft(arguments);
    return TrimRight(rest);
}

Value Lower(const Row& arguments) {
    return Value::Text(FoldName(arguments[0].ToText()));
}

Value Upper(const Row& arguments) {
    std::string text = arguments[0].ToText();
    // toupper is undefined for the negative values that a plain char can have, hence the unsigned
    // parameter.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return Value::Text(std::move(text));
}

Value Ascii(const Row& arguments) {
    // An empty text gives 0, since index 0 then reads the string's terminator. The cast keeps
    // bytes above 127 positive.
    return Value::Integer(static_cast<unsigned char>(arguments[0].ToText()[0]));
}

Value Char(const Row& arguments) {
    const std::int64_t code = arguments[0].ToInteger();
    return code < 0 || code > 255 ? Value() : Value::Text({static_cast<char>(code)});
}

// The arguments after the pattern are the position to start at and the number of the match.
Value RegexSubstring(const Row& arguments) {
    const std::int64_t start = arguments.size() > 2 ? IntegerOf(arguments[2]) : 1;
    // The text is cut before matching, so '^' matches at the start position.
    const std::string text = Slice(arguments[0].ToText(), start, INT64_MAX).Bytes();
    const std::string source = arguments[1].ToText();
    if (text.size() + source.size() > kMaxRegexBytes)
        throw Error(kTooComplex, "The text is too long for a regular expression");
    try {
        // This mode of libstdc++ rejects back-references with a regex_error, so they are reported
        // as an invalid expression below.
        const std::regex pattern(source,
                                 std::regex::ECMAScript | std::regex_constants::__polynomial); // never backtracks
        std::int64_t remaining = arguments.size() > 3 ? IntegerOf(arguments[3]) : 1;
        for (std::sregex_iterator match(text.begin(), text.end(), pattern), end; match != end; ++match) {
            // A match number of zero or less never counts down to 0, so it gives NULL, as do too
            // few matches.
            if (--remaining == 0)
                return Value::Text(match->str());
        }
        return {};
    } catch (const std::regex_error&) {
        throw Error(kInvalidExpression, "Invalid regular expression '" + source + "'");
    }
}

// An entry holds the name, the fewest and the most arguments, the rule for the result's type, and
// the function.
constexpr Builtin kFunctions[] = {
    {"ascii", 1, 1, Always<kInteger>, Ascii},
    {"byte_length", 1, 1, Always<kInteger>, Length},
    {"byte_substr", 2, 3, PartOf, ByteSubstring},
    {"char", 1, 1, Always<Type{TypeKind::Varchar, 1}>, Char},
    {"charindex", 2, 2, Always<kInteger>, CharIndex},
    {"left", 2, 2, PartOf, Left},
    {"len", 1, 1, Always<kInteger>, Length},
    {"length", 1, 1, Always<kInteger>, Length},
    {"locate", 2, 3, Always<kInteger>, Locate},
    {"lower", 1, 1, PartOf, Lower},
    {"ltrim", 1, 2, PartOf, TrimLeft},
    {"patindex", 2, 2, Always<kInteger>, PatternIndex},
    {"regexp_substr", 2, 4, Always<kLongVarchar>, RegexSubstring},
    {"repeat", 2, 2, Always<kLongVarchar>, Repeat},
    {"replace", 3, 3, Always<kLongVarchar>, Replace},
    {"right", 2, 2, PartOf, Right},
    {"rtrim", 1, 2, PartOf, TrimRight},
    {"stuff", 4, 4, Always<kLongVarchar>, Stuff},
    {"substr", 2, 3, PartOf, Substring},
    {"substring", 2, 3, PartOf, Substring},
    {"trim", 1, 2, PartOf, Trim},
    {"upper", 1, 1, PartOf, Upper},
};

} // namespace

std::span<const Builtin> TextFunctions() {
    return kFunctions;
}

} // namespace StandIn::Sql
