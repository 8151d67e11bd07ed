#include "StandIn/Server/Clock.h"

#include "StandIn/Server/Value.h"

#include <algorithm>
#include <atomic>
#include <chrono>

namespace StandIn::Sql {
namespace {

std::atomic<std::int64_t> s_latest = 0;
std::atomic<std::int64_t> s_shift = 0;

} // namespace

std::int64_t ReadClock() {
    using namespace std::chrono;
    const std::int64_t now = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
    return (s_latest = std::max(now, s_latest + 1)) + s_shift;
}

ClockSetting::ClockSetting(std::string_view moment)
    : m_shift(Convert(Value::Text(std::string(moment)), kTimestamp).ToMicroseconds() - ReadClock()) {
    s_shift += m_shift;
}

ClockSetting::~ClockSetting() {
    s_shift -= m_shift;
}

} // namespace StandIn::Sql
