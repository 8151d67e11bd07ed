// The trace scope that every phase, step and SQL helper opens, and the log lines written from it.
#pragma once

#include "Host/Ops.h"

#include <array>
#include <source_location>
#include <string_view>

namespace Util {

// Where a scope opens: its module, the name of its source file without folder or extension, its line and its
// function. Made while compiling, so that no path of the machine that built the library reaches the library.
class Where {
public:
    consteval Where(std::source_location at = std::source_location::current())
        : m_module(Bare(ModuleOf(at.file_name()))), m_line(static_cast<int>(at.line())),
          m_function(at.function_name()) {}

    // The same place, named for another module: one whose code is spread over more than one file.
    constexpr Where InModule(std::string_view module) const {
        Where other = *this;
        other.m_module = Bare(module);
        return other;
    }

    constexpr const char* Module() const { return m_module.data(); }
    constexpr int Line() const { return m_line; }
    constexpr const char* Function() const { return m_function; }

private:
    using Name = std::array<char, 64>;

    static constexpr std::string_view ModuleOf(std::string_view file) {
        file.remove_prefix(file.find_last_of("/\\") + 1);
        return file.substr(0, file.find('.'));
    }
    static constexpr Name Bare(std::string_view module) {
        Name name{};
        module.copy(name.data(), name.size() - 1);
        return name;
    }

    Name m_module;
    int m_line;
    const char* m_function;
};

// A source line alone, for the calls that report one.
struct Line {
    consteval Line(std::source_location at = std::source_location::current()) : value(static_cast<int>(at.line())) {}
    int value;
};

template <class... Arguments>
void LogLine(const SourceContext& context, const char* format, Arguments... arguments) {
    constexpr int kLevel = 0;
    constexpr int kEventType = 6;
    Ops::MessageFunctor(GetOps(), kLevel, kEventType, context)(format, arguments...);
}

class Trace {
public:
    explicit Trace(const Where& where = {});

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

    Status Report(const Status& status, Line line = {}) const { return m_scope.ReportStatus(status, line.value); }

private:
    Where m_where;
    std::array<char, 128> m_name;
    SourceContext m_context;
    LocalOps m_scope;
};

} // namespace Util
