// Exact decimal numbers of up to 38 digits, so that amounts keep their cents.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace StandIn::Sql {

// Operations throw -158 when the integral digits do not fit, and round away fractional digits that do not.
class Decimal {
public:
    static constexpr int kMaxDigits = 38;

    Decimal() = default;
    explicit Decimal(std::int64_t number) : m_units(number) {}

    static std::optional<Decimal> Parse(std::string_view text); // [sign] digits [. digits]
    static Decimal FromDouble(double number);

    int Scale() const { return m_scale; }
    int IntegralDigits() const;
    int Sign() const { return (m_units > 0) - (m_units < 0); }

    Decimal Rounded(int scale) const; // half away from zero; a negative scale rounds to tens, hundreds...
    Decimal Truncated(int scale) const;

    std::int64_t ToInteger() const; // truncates
    double ToDouble() const;
    std::string ToText() const;

    Decimal operator-() const { return {-m_units, m_scale}; }
    Decimal operator+(const Decimal& other) const;
    Decimal operator-(const Decimal& other) const { return *this + -other; }
    Decimal operator*(const Decimal& other) const;
    Decimal DividedBy(const Decimal& divisor, int scale) const; // throws -628 for zero

    int Compare(const Decimal& other) const;
    bool operator==(const Decimal& other) const { return Compare(other) == 0; }

    // Bytes that sort as the numbers do and are the same for equal numbers, whatever their scales.
    std::string ToSortKey() const;
    static Decimal FromSortKey(std::string_view key);

private:
    __extension__ using Units = __int128;
    Decimal(Units units, int scale) : m_units(units), m_scale(scale) {}

    Units m_units = 0;
    int m_scale = 0;
};

} // namespace StandIn::Sql
