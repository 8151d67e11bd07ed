// Decimal arithmetic on 128-bit integers.
#include "StandIn/Server/Decimal.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "StandIn/Server/Error.h"

namespace StandIn::Sql {
namespace {

__extension__ using Wide = __int128;

constexpr auto kPowers = [] {
    std::array<Wide, Decimal::kMaxDigits + 1> powers{1};
    for (std::size_t i = 1; i < powers.size(); ++i)
        powers[i] = powers[i - 1] * 10;
    return powers;
}();

// A sort key is a sign, an exponent and the significant digits. Those of a negative number are inverted and closed by
// a high byte, so that -1.5 comes before -1.
constexpr char kNegativeKey = 'N', kZeroKey = 'O', kPositiveKey = 'P', kNegativeEnd = '~';
constexpr int kExponentBias = 64;

[[noreturn]] void Overflow() {
    throw Error(kOutOfRange, "Value out of range for destination");
}

Wide Abs(Wide units) {
    return units < 0 ? -units : units;
}

int DigitCount(Wide units) {
    return static_cast<int>(std::upper_bound(kPowers.begin(), kPowers.end(), Abs(units)) - kPowers.begin());
}

Wide Shifted(Wide units, int places) {
    if (units != 0 && DigitCount(units) + places > Decimal::kMaxDigits)
        Overflow();
    return units == 0 ? 0 : units * kPowers[places];
}

std::string Digits(Wide units) {
    constexpr int kChunk = 18;
    units = Abs(units);
    if (units < kPowers[kChunk])
        return std::to_string(static_cast<std::int64_t>(units));
    const std::string low = Digits(units % kPowers[kChunk]);
    return Digits(units / kPowers[kChunk]) + std::string(kChunk - low.size(), '0') + low;
}

} // namespace

std::optional<Decimal> Decimal::Parse(std::string_view text) {
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+'))
        text.remove_prefix(1);
    Decimal number;
    bool fraction = false;
    bool anyDigit = false;
    for (const char c : text) {
        if (c == '.' && !fraction) {
            fraction = true;
            continue;
        }
        if (c < '0' || c > '9')
            return std::nullopt;
        anyDigit = true;
        if (fraction && (number.m_units >= kPowers[kMaxDigits - 1] || number.m_scale == kMaxDigits))
            continue;
        number.m_units = Shifted(number.m_units, 1) + (c - '0');
        number.m_scale += fraction;
    }
    if (!anyDigit)
        return std::nullopt;
    return negative ? -number : number;
}

Decimal Decimal::FromDouble(double number) {
    if (!(std::abs(number) < 1e38))
        Overflow();
    char text[400]; // the smallest double has 324 fractional digits
    const auto end = std::to_chars(text, text + sizeof text, number, std::chars_format::fixed).ptr;
    return *Parse({text, end});
}

int Decimal::IntegralDigits() const {
    return std::max(0, DigitCount(m_units) - m_scale);
}

Decimal Decimal::Truncated(int scale) const {
    if (scale >= m_scale)
        return {Shifted(m_units, scale - m_scale), scale};
    const Wide kept = m_scale - scale > kMaxDigits ? 0 : m_units / kPowers[m_scale - scale];
    return scale >= 0 ? Decimal(kept, scale) : Decimal(Shifted(kept, -scale), 0);
}

Decimal Decimal::Rounded(int scale) const {
    const int dropped = m_scale - scale;
    if (dropped <= 0 || dropped > kMaxDigits)
        return Truncated(scale);
    return Decimal(m_units + Sign() * (kPowers[dropped] / 2), m_scale).Truncated(scale);
}

std::int64_t Decimal::ToInteger() const {
    const Wide whole = m_units / kPowers[m_scale];
    if (whole < INT64_MIN || whole > INT64_MAX)
        Overflow();
    return static_cast<std::int64_t>(whole);
}

double Decimal::ToDouble() const {
    const std::string text = ToText();
    double number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

std::string Decimal::ToText() const {
    std::string text = Digits(m_units);
    const auto scale = static_cast<std::size_t>(m_scale);
    if (text.size() <= scale)
        text.insert(0, scale + 1 - text.size(), '0');
    if (scale > 0)
        text.insert(text.size() - scale, 1, '.');
    return m_units < 0 ? '-' + text : text;
}

Decimal Decimal::operator+(const Decimal& other) const {
    const int room = kMaxDigits - 1 - std::max(IntegralDigits(), other.IntegralDigits());
    if (room < 0)
        Overflow();
    const int scale = std::min(std::max(m_scale, other.m_scale), room);
    return {Rounded(scale).m_units + other.Rounded(scale).m_units, scale};
}

Decimal Decimal::operator*(const Decimal& other) const {
    Decimal left = *this;
    Decimal right = other;
    while (DigitCount(left.m_units) + DigitCount(right.m_units) > kMaxDigits ||
           left.m_scale + right.m_scale > kMaxDigits) {
        // Trailing zeros go first, as they cost nothing.
        const auto padded = [](const Decimal& number) { return number.m_scale > 0 && number.m_units % 10 == 0; };
        Decimal& cut = padded(left) ? left : padded(right) || right.m_scale > left.m_scale ? right : left;
        if (cut.m_scale == 0)
            Overflow();
        cut = cut.Rounded(cut.m_scale - 1);
    }
    return {left.m_units * right.m_units, left.m_scale + right.m_scale};
}

Decimal Decimal::DividedBy(const Decimal& divisor, int scale) const {
    if (divisor.m_units == 0)
        throw Error(kDivisionByZero, "Division by zero");
    if (DigitCount(divisor.m_units) == kMaxDigits)
        Overflow();
    // Long division, to one digit more than is wanted.
    const Wide by = Abs(divisor.m_units);
    Wide quotient = Abs(m_units) / by;
    Wide rest = Abs(m_units) % by;
    int reached = m_scale - divisor.m_scale;
    for (; reached <= scale; ++reached) {
        quotient = Shifted(quotient, 1) + rest * 10 / by;
        rest = rest * 10 % by;
    }
    return Decimal(quotient * Sign() * divisor.Sign(), reached).Rounded(scale);
}

int Decimal::Compare(const Decimal& other) const {
    if (m_scale == other.m_scale)
        return (m_units > other.m_units) - (m_units < other.m_units);
    return ToSortKey().compare(other.ToSortKey());
}

std::string Decimal::ToSortKey() const {
    if (m_units == 0)
        return {kZeroKey};
    std::string digits = Digits(m_units);
    const int exponent = static_cast<int>(digits.size()) - m_scale;
    digits.erase(digits.find_last_not_of('0') + 1);
    if (m_units > 0)
        return std::string{kPositiveKey, static_cast<char>(kExponentBias + exponent)} + digits;
    for (char& digit : digits)
        digit = static_cast<char>('9' - digit + '0');
    return std::string{kNegativeKey, static_cast<char>(kExponentBias - exponent)} + digits + kNegativeEnd;
}

Decimal Decimal::FromSortKey(std::string_view key) {
    if (key.size() < 3)
        return {};
    const bool negative = key[0] == kNegativeKey;
    const int exponent = negative ? kExponentBias - key[1] : key[1] - kExponentBias;
    const std::string_view digits = key.substr(2, key.size() - 2 - negative);
    Wide units = 0;
    for (const char digit : digits)
        units = Shifted(units, 1) + (negative ? '0' + 9 - digit : digit - '0') * (negative ? -1 : 1);
    const int scale = static_cast<int>(digits.size()) - exponent;
    if (scale > kMaxDigits)
        Overflow();
    return scale >= 0 ? Decimal(units, scale) : Decimal(Shifted(units, -scale), 0);
}

} // namespace StandIn::Sql
