// The server's clock, in microseconds since 1970. One serves all databases of the process.
#pragma once

#include <cstdint>
#include <string_view>

namespace StandIn::Sql {

// Rises with every call, except when a ClockSetting begins or ends.
std::int64_t ReadClock();

// While it lives, the clock runs on from `moment`, e.g. "2005-03-31 12:00".
class ClockSetting {
public:
    explicit ClockSetting(std::string_view moment);
    ~ClockSetting();
    ClockSetting(const ClockSetting&) = delete;
    ClockSetting& operator=(const ClockSetting&) = delete;

private:
    std::int64_t m_shift;
};

} // namespace StandIn::Sql
