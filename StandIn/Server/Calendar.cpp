// Calendar arithmetic, and the parsing and formatting of dates and times.
#include "StandIn/Server/Calendar.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>

#include "StandIn/Server/Error.h"

namespace StandIn::Sql {
namespace {

namespace chrono = std::chrono;

constexpr int kLastYear = 9999;
constexpr std::int64_t kFirstMoment = -719162 * kDay; // 0001-01-01
constexpr std::int64_t kEndOfTime = 2932897 * kDay;   // 10000-01-01

constexpr std::array<std::string_view, 12> kMonthNames{"January",   "February", "March",    "April",
                                                       "May",       "June",     "July",     "August",
                                                       "September", "October",  "November", "December"};
constexpr std::array<std::string_view, 7> kDayNames{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                    "Thursday", "Friday", "Saturday"};

[[noreturn]] void OutOfRange() {
    throw Error(kOutOfRange, "Value out of range for a date");
}

char Lower(char c) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

bool TakeAny(std::string_view& text, std::string_view characters) {
    const bool found = !text.empty() && characters.find(text[0]) != std::string_view::npos;
    text.remove_prefix(found);
    return found;
}

std::string_view TakeDigits(std::string_view& text) {
    const std::string_view digits = text.substr(0, text.find_first_not_of("0123456789"));
    text.remove_prefix(digits.size());
    return digits;
}

// -1 for no digits or too many.
int NumberOf(std::string_view digits) {
    return digits.empty() || digits.size() > 6 ? -1 : std::stoi(std::string(digits));
}

std::optional<std::int64_t> TakeDate(std::string_view& text, std::string_view order) {
    std::array<std::string_view, 3> fields{TakeDigits(text)};
    if (fields[0].size() == 8) {
        fields = {fields[0].substr(0, 4), fields[0].substr(4, 2), fields[0].substr(6)};
    } else {
        for (std::size_t i = 1; i < fields.size() && TakeAny(text, "-/."); ++i)
            fields[i] = TakeDigits(text);
    }
    if (fields[0].size() == 4)
        order = "ymd";
    const auto field = [&](char letter) { return fields.at(order.find(letter)); };
    if (field('y').size() != 4)
        return std::nullopt;
    return MidnightOf({NumberOf(field('y')), NumberOf(field('m')), NumberOf(field('d'))});
}

std::optional<std::int64_t> ParseTime(std::string_view text) {
    int hour = NumberOf(TakeDigits(text));
    const int minute = TakeAny(text, ":") ? NumberOf(TakeDigits(text)) : -1;
    const int second = TakeAny(text, ":") ? NumberOf(TakeDigits(text)) : 0;
    std::string fraction(TakeAny(text, ".") ? TakeDigits(text) : "");
    fraction.resize(6, '0');
    if ((text == " AM" || text == " PM") && hour >= 1 && hour <= 12) {
        hour = hour % 12 + (text == " PM" ? 12 : 0);
        text = {};
    }
    if (!text.empty() || hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        return std::nullopt;
    return hour * kHour + minute * kMinute + second * kSecond + NumberOf(fraction);
}

std::string Padded(std::int64_t number, std::size_t width) {
    const std::string digits = std::to_string(number);
    return std::string(width - std::min(width, digits.size()), '0') + digits;
}

// Three letters abbreviate the name, and their case is copied.
std::string Named(std::string_view name, std::string_view symbol) {
    std::string text(symbol.size() == 3 ? name.substr(0, 3) : name);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char model = symbol[std::min<std::size_t>(i, 1)];
        text[i] = model == Lower(model) ? Lower(text[i]) : static_cast<char>(std::toupper(text[i]));
    }
    return text;
}

} // namespace

std::int64_t FloorDivide(std::int64_t number, std::int64_t divisor) {
    return number / divisor - (number % divisor < 0);
}

std::int64_t TimeOfDay(std::int64_t moment) {
    return moment - FloorDivide(moment, kDay) * kDay;
}

CalendarDate DateOf(std::int64_t moment) {
    const chrono::year_month_day date{chrono::sys_days{chrono::days{FloorDivide(moment, kDay)}}};
    return {int(date.year()), int(unsigned(date.month())), int(unsigned(date.day()))};
}

int DayOfWeek(std::int64_t moment) {
    return int(chrono::weekday{chrono::sys_days{chrono::days{FloorDivide(moment, kDay)}}}.c_encoding()) + 1;
}

std::optional<std::int64_t> MidnightOf(CalendarDate date) {
    if (date.year < 1 || date.year > kLastYear || date.month < 1 || date.month > 12 || date.day < 1 || date.day > 31)
        return std::nullopt;
    const auto day = chrono::year{date.year} / date.month / date.day;
    if (!day.ok())
        return std::nullopt;
    return chrono::sys_days{day}.time_since_epoch().count() * kDay;
}

std::int64_t AddMonths(std::int64_t moment, std::int64_t months) {
    const CalendarDate from = DateOf(moment);
    const std::int64_t start = from.year * 12 + from.month - 1;
    if (months < 12 - start || months >= (kLastYear + 1) * 12 - start)
        OutOfRange();
    CalendarDate to{int((start + months) / 12), int((start + months) % 12) + 1, from.day};
    while (!MidnightOf(to))
        --to.day;
    return *MidnightOf(to) + TimeOfDay(moment);
}

std::int64_t AddUnits(std::int64_t moment, std::int64_t count, std::int64_t unit) {
    if (count < (kFirstMoment - moment) / unit || count > (kEndOfTime - 1 - moment) / unit)
        OutOfRange();
    return moment + count * unit;
}

std::optional<std::int64_t> ParseMoment(std::string_view text, std::string_view order) {
    while (TakeAny(text, " ")) {
    }
    text = text.substr(0, text.find_last_not_of(' ') + 1);
    if (text.substr(0, 3).find(':') != std::string_view::npos)
        return ParseTime(text);
    const auto date = TakeDate(text, order);
    if (!date || text.empty())
        return date;
    const auto time = TakeAny(text, " T") ? ParseTime(text) : std::nullopt;
    return time ? std::optional(*date + *time) : std::nullopt;
}

const DateFormats*& DateFormats::InForce() {
    static const DateFormats defaults;
    thread_local const DateFormats* formats = &defaults;
    return formats;
}

std::string FormatMoment(std::int64_t moment, std::string_view format) {
    const CalendarDate date = DateOf(moment);
    const std::int64_t time = TimeOfDay(moment);
    std::string text;
    for (std::size_t at = 0; at < format.size();) {
        const char letter = Lower(format[at]);
        const char before = at > 0 ? format[at - 1] : ' ';
        std::size_t run = 1;
        while (at + run < format.size() && Lower(format[at + run]) == letter)
            ++run;
        const std::string_view symbol = format.substr(at, run);
        at += run;

        if (letter == 'y')
            text += run > 2 ? Padded(date.year, 4) : Padded(date.year % 100, 2);
        else if (letter == 'n' || (letter == 'm' && before == ':'))
            text += Padded(time / kMinute % 60, run);
        else if (letter == 'm')
            text += run > 2 ? Named(kMonthNames[date.month - 1], symbol) : Padded(date.month, run);
        else if (letter == 'd')
            text += run > 2 ? Named(kDayNames[DayOfWeek(moment) - 1], symbol) : Padded(date.day, run);
        else if (letter == 'h')
            text += Padded(time / kHour, run);
        else if (letter == 's' && before == '.')
            text += Padded(time % kSecond, 6).substr(0, run);
        else if (letter == 's')
            text += Padded(time / kSecond % 60, run);
        else
            text += symbol;
    }
    return text;
}

} // namespace StandIn::Sql
