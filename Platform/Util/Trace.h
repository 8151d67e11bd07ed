// The trace scope that every phase, step and SQL helper opens, and the log lines written from it.
#pragma once

#include "Host/Ops.h"

#include <array>
#include <source_location>

namespace Util {

template <class... Arguments>
void LogLine(const SourceContext& context, const char* format, Arguments... arguments) {
    constexpr int kLevel = 0;
    constexpr int kEventType = 6;
    Ops::MessageFunctor(GetOps(), kLevel, kEventType, context)(format, arguments...);
}

class Trace {
public:
    explicit Trace(std::source_location where = std::source_location::current());

    const SourceContext& Context() const { return m_context; }

    template <class... Arguments>
    void Log(const char* format, Arguments... arguments) const {
        LogLine(m_context, format, arguments...);
    }

    template <class... Arguments>
    void LogFailure(const char* format, Arguments... arguments) const {
        constexpr int kLevel = 4;
        constexpr int kEventType = 5;
        Ops::MessageFunctor(GetOps(), kLevel, kEventType, m_context)(format, arguments...);
    }

    Status Report(const Status& status, std::source_location where = std::source_location::current()) const {
        return m_scope.ReportStatus(status, static_cast<int>(where.line()));
    }

private:
    std::array<char, 128> m_name;
    SourceContext m_context;
    LocalOps m_scope;
};

} // namespace Util
