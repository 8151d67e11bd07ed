// Dates and times, counted in microseconds since 1970-01-01 00:00, and their text forms.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace StandIn::Sql {

inline constexpr std::int64_t kMillisecond = 1000;
inline constexpr std::int64_t kSecond = 1000 * kMillisecond;
inline constexpr std::int64_t kMinute = 60 * kSecond;
inline constexpr std::int64_t kHour = 60 * kMinute;
inline constexpr std::int64_t kDay = 24 * kHour;

struct CalendarDate {
    int year = 1970;
    int month = 1;
    int day = 1;
};

std::int64_t FloorDivide(std::int64_t number, std::int64_t divisor);
std::int64_t TimeOfDay(std::int64_t moment);
CalendarDate DateOf(std::int64_t moment);
int DayOfWeek(std::int64_t moment); // Sunday is 1

// These throw -158 outside the years 1 to 9999.
std::int64_t AddMonths(std::int64_t moment, std::int64_t months); // clamps to the month's end
std::int64_t AddUnits(std::int64_t moment, std::int64_t count, std::int64_t unit);

std::optional<std::int64_t> MidnightOf(CalendarDate date); // nothing if there is no such day

// A date, a time (which falls on 1970-01-01) or both. `order` is that of a date's three numbers.
std::optional<std::int64_t> ParseMoment(std::string_view text, std::string_view order = "ymd");

// `format` is that of DATEFORMAT: "YYYY-MM-DD HH:NN:SS.SSS".
std::string FormatMoment(std::int64_t moment, std::string_view format);

// How dates and timestamps are written wherever they are converted to text.
struct DateFormats {
    std::string date = "YYYY-MM-DD";
    std::string timestamp = "YYYY-MM-DD HH:NN:SS.SSS";

    // Those of the connection whose statement is running, else the defaults.
    static const DateFormats*& InForce();
};

} // namespace StandIn::Sql
