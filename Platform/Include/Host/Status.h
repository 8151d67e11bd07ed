// The host's result type and its record of recent results.
#pragma once

#include <cstdint>
#include <string>

namespace Util {

class Status {
public:
    Status(std::int32_t code, const char* message);

    static const Status& GetSucceeded();
    static const Status& GetFailed();
    static const Status& GetNotSet();
    static const Status& GetNullArgument();
    static const Status& GetLimitExceeded();

    bool Succeeded() const;
    bool Failed() const;
    std::int32_t GetStatusCode() const;
    const char* GetText() const;

private:
    std::int32_t m_code;
    std::string m_message;
};

class StatusHistory {
public:
    Status GetLastStatus() const;
};

StatusHistory& GetStatusHistory();

} // namespace Util
