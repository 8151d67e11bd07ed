// The built-in functions on dates and times, and the date styles of CONVERT.
#include <algorithm>

#include "StandIn/Server/Calendar.h"
#include "StandIn/Server/Catalog/Names.h"
#include "StandIn/Server/Error.h"
#include "StandIn/Server/Query/Functions.h"

namespace StandIn::Sql {
namespace {

// Supplies the built-in date and time functions and the casts that follow a CONVERT style. A
// moment is a count of microseconds, and a part such as "quarter" or "qq" is looked up in
// kDateParts, whose entry says whether to reckon in months or in microseconds. Boundaries numbers
// the units on a fixed scale; Difference subtracts two such numbers, and so does Extract for the
// parts that count from the start of the year. DateFunctions hands out the table of functions,
// while MakeStyledCast builds its term from kDateStyles.
enum class Part { Year, Quarter, Month, Week, Day, DayOfYear, Weekday, Hour, Minute, Second, Millisecond, Microsecond };

// A part's length is either so many months or so many microseconds.
struct DatePart {
    Part part;
    std::string_view name;
    std::string_view abbreviation;
    // Zero for a part of fixed length, which is how Boundaries, CountOf and Add tell the two kinds
    // apart.
    std::int64_t months;
    std::int64_t length;
};

// The entries must keep the order of Part, since PartOf uses the enumerator as an index.
constexpr DatePart kDateParts[] = {
    {Part::Year, "year", "yy", 12, 0},
    {Part::Quarter, "quarter", "qq", 3, 0},
    {Part::Month, "month", "mm", 1, 0},
    {Part::Week, "week", "wk", 0, 7 * kDay},
    {Part::Day, "day", "dd", 0, kDay},
    {Part::DayOfYear, "dayofyear", "dy", 0, kDay},
    {Part::Weekday, "weekday", "dw", 0, kDay},
    {Part::Hour, "hour", "hh", 0, kHour},
    {Part::Minute, "minute", "mi", 0, kMinute},
    {Part::Second, "second", "ss", 0, kSecond},
    {Part::Millisecond, "millisecond", "ms", 0, kMillisecond},
    {Part::Microsecond, "microsecond", "us", 0, 1},
};

struct DateStyle {
    int number;
    // Used when a date is written; reading goes by the order alone.
    std::string_view format;
    std::string_view order;
};

constexpr DateStyle kDateStyles[] = {
    {20, "yyyy-mm-dd hh:nn:ss", "ymd"},  {21, "yyyy-mm-dd hh:nn:ss.sss", "ymd"},
    {101, "mm/dd/yyyy", "mdy"},          {102, "yyyy.mm.dd", "ymd"},
    {103, "dd/mm/yyyy", "dmy"},          {104, "dd.mm.yyyy", "dmy"},
    {105, "dd-mm-yyyy", "dmy"},          {108, "hh:nn:ss", "ymd"},
    {111, "yyyy/mm/dd", "ymd"},          {112, "yyyymmdd", "ymd"},
    {120, "yyyy-mm-dd hh:nn:ss", "ymd"}, {121, "yyyy-mm-dd hh:nn:ss.sss", "ymd"},
};

const DatePart& FindPart(std::string_view name) {
    for (const DatePart& part : kDateParts) {
        if (SameName(name, part.name) || SameName(name, part.abbreviation))
            return part;
    }
    throw Error(kSyntaxError, "'" + std::string(name) + "' is no date part");
}

// How many of the part's boundaries lie between a fixed point and the moment.
std::int64_t Boundaries(const DatePart& part, std::int64_t moment) {
    // Counting from a Sunday makes the weeks begin on Sundays. Three days are a multiple of each
    // shorter part, so the shift moves none of their boundaries.
    constexpr std::int64_t kFirstSunday = 3 * kDay;
    if (part.months == 0)
        return FloorDivide(moment - kFirstSunday, part.length);
    const CalendarDate date = DateOf(moment);
    // March 2024 is month 24290 and quarter 8096, April is month 24291 and quarter 8097, so one
    // quarter boundary lies between them.
    return (date.year * 12 + date.month - 1) / part.months;
}

std::int64_t Extract(const DatePart& part, std::int64_t moment) {
    const CalendarDate date = DateOf(moment);
    switch (part.part) {
    case Part::Year:
        return date.year;
    case Part::Quarter:
    case Part::Month:
    case Part::Week:
    case Part::DayOfYear:
        // Counts from 1 January, which is itself 1, so 1 February is day 32 of the year. Weeks
        // turn on Sundays: in 2025, which began on a Wednesday, 5 January is already in week 2.
        return Boundaries(part, moment) - Boundaries(part, *MidnightOf({date.year, 1, 1})) + 1;
    case Part::Day:
        return date.day;
    case Part::Weekday:
        return DayOfWeek(moment);
    case Part::Hour:
    case Part::Minute:
    case Part::Second:
        // The remainder leaves hours unchanged, as they stay below 24.
        return TimeOfDay(moment) / part.length % 60;
    default:
        // Milliseconds and microseconds both count from the start of the second: at 1.234567
        // seconds they are 234 and 234567.
        return TimeOfDay(moment) % kSecond / part.length;
    }
}

// Builtin::run is a plain function pointer with no room for a part, so each part needs an instance
// of its own.
template <Part kPart>
Value PartOf(const Row& arguments) {
    return Value::Integer(Extract(kDateParts[static_cast<int>(kPart)], arguments[0].ToMicroseconds()));
}

Value NumberOfPart(const Row& arguments) {
    return Value::Integer(Extract(FindPart(arguments[0].ToText()), arguments[1].ToMicroseconds()));
}

// A count of milliseconds overflows as an INTEGER does.
std::int64_t CountOf(const DatePart& part, const Value& count) {
    // Years, quarters and months share that limit; the remaining parts have the range of a BIGINT.
    return Convert(count, part.months > 0 || part.part == Part::Millisecond ? kInteger : kBigInt).ToInteger();
}

Value Add(const Row& arguments) {
    const DatePart& part = FindPart(arguments[0].ToText());
    const std::int64_t count = CountOf(part, arguments[1]);
    const std::int64_t moment = arguments[2].ToMicroseconds();
    // The INTEGER limit on month-based counts keeps this product well within 64 bits.
    return Value::Timestamp(part.months ? AddMonths(moment, count * part.months)
                                        : AddUnits(moment, count, part.length));
}

Value Difference(const Row& arguments) {
    const DatePart& part = FindPart(arguments[0].ToText());
    // Counts boundaries crossed, not time elapsed: from 2023-12-31 to 2024-01-01 is one year. The
    // count is negative if the last argument is the earlier moment.
    const std::int64_t count =
        Boundaries(part, arguments[2].ToMicroseconds()) - Boundaries(part, arguments[1].ToMicroseconds());
    // CountOf is used for its range check, as the declared result type, BIGINT, is wider than some
    // parts allow.
    return Value::Integer(CountOf(part, Value::Integer(count)));
}

Value Format(const Row& arguments) {
    return Value::Text(FormatMoment(arguments[0].ToMicroseconds(), arguments[1].ToText()));
}

// A month or day beyond its range counts on into the next year or month.
Value FromYearMonthDay(const Row& arguments) {
    const auto number = [&](std::size_t i) { return Convert(arguments[i], kInteger).ToInteger(); };
    // Moment 0 has to be 1 January of CalendarDate's default year. For (2024, 14, 0) this gives 1
    // February 2025, and the next line goes back one day to 31 January.
    const std::int64_t month = AddMonths(0, (number(0) - CalendarDate().year) * 12 + number(1) - 1);
    return Value::Date(AddUnits(month, number(2) - 1, kDay));
}

// What tells date from datetime is the result type in kFunctions alone.
Value Itself(const Row& arguments) {
    return arguments[0];
}

Value Now(const Row&) {
    return CurrentTimestamp();
}

constexpr Builtin kFunctions[] = {
    {"date", 1, 1, Always<kDate>, Itself},
    {"dateadd", 3, 3, Always<kTimestamp>, Add},
    {"datediff", 3, 3, Always<kBigInt>, Difference},
    {"dateformat", 2, 2, Always<Type{TypeKind::Varchar, 255}>, Format},
    {"datepart", 2, 2, Always<kInteger>, NumberOfPart},
    {"datetime", 1, 1, Always<kTimestamp>, Itself},
    {"day", 1, 1, Always<kInteger>, PartOf<Part::Day>},
    {"getdate", 0, 0, Always<kTimestamp>, Now},
    {"month", 1, 1, Always<kInteger>, PartOf<Part::Month>},
    {"now", 0, 0, Always<kTimestamp>, Now},
    {"quarter", 1, 1, Always<kInteger>, PartOf<Part::Quarter>},
    {"second", 1, 1, Always<kInteger>, PartOf<Part::Second>},
    {"year", 1, 1, Always<kInteger>, PartOf<Part::Year>},
    {"ymd", 3, 3, Always<kDate>, FromYearMonthDay},
};

} // namespace

std::span<const Builtin> DateFunctions() {
    return kFunctions;
}

void CheckDatePart(std::string_view name) {
    FindPart(name);
}

TermPtr MakeStyledCast(TermPtr value, const Type& type, TermPtr style) {
    // Settled from the types before the value is moved into the call, and then the same for every
    // row.
    const bool writes = value->type.IsTemporal() && type.IsText();
    const bool reads = value->type.IsText() && type.IsTemporal();
    return MakeStrictCall("convert", type, {std::move(value), std::move(style)}, [writes, reads](const Row& values) {
        // Between other types the style has no say, so even a number that is not in the table
        // passes.
        if (!writes && !reads)
            return values[0];
        const auto found = std::ranges::find(kDateStyles, values[1].ToInteger(), &DateStyle::number);
        if (found == std::end(kDateStyles))
            throw Error(kNotImplemented, "Date style " + values[1].ToText() + " is not implemented");
        if (writes)
            return Value::Text(FormatMoment(values[0].ToMicroseconds(), found->format));
        // The order settles which number is the month: '03/04/2024' is 4 March in style 101 and 3
        // April in style 103.
        const auto moment = ParseMoment(values[0].Bytes(), found->order);
        if (!moment)
            throw Error(kConversionFailed, "Cannot convert '" + values[0].Bytes() + "' to a date or time");
        return Value::Timestamp(*moment);
    });
}

} // namespace StandIn::Sql
