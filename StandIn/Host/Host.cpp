#include "StandIn/Host/Host.h"

#include <cstring>
#include <string_view>
#include <utility>

namespace StandIn {
namespace {

Host* g_current = nullptr;

} // namespace

Host::Host() : m_previous(std::exchange(g_current, this)) {}

Host::~Host() {
    g_current = m_previous;
}

Host& Host::Current() {
    if (g_current == nullptr) {
        static Host fallback;
        g_current = &fallback;
    }
    return *g_current;
}

Util::Status Host::Call(const std::string& call) {
    calls.push_back(call);
    if (onCall)
        onCall(call);
    if (!failing.contains(call))
        return Util::Status::GetSucceeded();
    return lastStatus = Util::Status(kRefused, call.c_str());
}

std::string Host::CurrentStep() const {
    for (const char* scope : scopes) {
        if (const char* step = StepOfScope(scope))
            return step;
    }
    return {};
}

const char* StepOfScope(const char* scope) {
    return std::string_view(scope).starts_with("DMSchemaUpgrade::DBSQLSchemaUpgrade")
               ? scope + std::strlen("DMSchemaUpgrade::")
               : nullptr;
}

} // namespace StandIn
