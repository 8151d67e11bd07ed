// The state behind the host's free functions: what the library called, logged and reported, and what is to fail.
#pragma once

#include "Host/Application.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace StandIn {

struct LogLine {
    int level;
    int eventType;
    std::string text;
};

struct ErrorReport {
    std::string source; // the function that reported it
    int code;
    std::string message;
    std::string file; // the source file that its context names
};

struct ProgressDialog {
    bool open = false;
    std::uint64_t total = 0;
    std::uint64_t ticks = 0;
};

// The newest Host serves the process until it is destroyed.
class Host {
public:
    static constexpr std::int32_t kRefused = -9000; // the status code of a call in `failing`

    Host();
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    static Host& Current();

    // Records a call. Fails, with the call as its text, when it is in `failing`.
    Util::Status Call(const std::string& call);

    // The function name of the running schema step; empty outside one.
    std::string CurrentStep() const;

    std::set<std::string> failing;
    DBMgr::ErrorHandlerCodes errorHandlerAnswer = DBMgr::ErrorHandlerCodes::Reported;
    CZVSysVersion systemVersion{34, 18};
    DBMgr::DMTransaction* currentTransaction = nullptr;

    std::function<void(const std::string& call)> onCall;
    std::function<void(const char* step)> onStep;
    std::function<void(const LogLine&)> onLog = [this](const LogLine& line) { log.push_back(line); };
    std::function<void(const ProgressDialog&)> onProgress;

    std::vector<std::string> calls;
    std::vector<LogLine> log;
    std::vector<ErrorReport> reports;
    std::vector<const char*> scopes;               // the open trace scopes, outermost first
    std::map<std::string, std::string> scopeFiles; // the source file that each scope opened names, by scope
    ProgressDialog dialog;
    UpdateContext lastContext{};
    Util::Status lastStatus = Util::Status::GetNotSet();

private:
    Host* m_previous;
};

// The string allocator's books. They belong to the process, since strings may outlive a Host.
struct Memory {
    long liveBlocks = 0;
    long allocationsLeft = -1; // once 0, every allocation fails; negative for no limit
};

Memory& StringMemory();

// The function name within the name of a schema step's trace scope; null for any other scope.
const char* StepOfScope(const char* scope);

} // namespace StandIn
