// The host's utility library: status values, trace scopes, the log, memory and formatting.
#include "Host/Memory.h"
#include "StandIn/Host/Host.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <strings.h>

using StandIn::Host;

StandIn::Memory& StandIn::StringMemory() {
    static Memory memory;
    return memory;
}

namespace Util {
namespace {

bool MayAllocate() {
    long& left = StandIn::StringMemory().allocationsLeft;
    return left < 0 || (left > 0 && left-- > 0);
}

class MemoryManager final : public IMemoryManager {
public:
    void* Allocate(std::uint64_t size) override { return MayAllocate() ? std::malloc(size) : nullptr; }
    void Free(void* memory) override { std::free(memory); }
    bool Reallocate(void*& block, std::uint64_t size) override {
        void* moved = MayAllocate() ? std::realloc(block, size) : nullptr;
        if (moved != nullptr)
            block = moved;
        return moved != nullptr;
    }
};

} // namespace

Status::Status(std::int32_t code, const char* message) : m_code(code), m_message(message) {}

#define SHARED_STATUS(getter, code, text)                                                                              \
    const Status& Status::getter() {                                                                                   \
        static const Status status(code, text);                                                                        \
        return status;                                                                                                 \
    }

SHARED_STATUS(GetSucceeded, 0, "succeeded")
SHARED_STATUS(GetFailed, -1, "failed")
SHARED_STATUS(GetNotSet, -2, "not set")
SHARED_STATUS(GetNullArgument, -3, "null argument")
SHARED_STATUS(GetLimitExceeded, -4, "limit exceeded")

bool Status::Succeeded() const {
    return m_code == 0;
}

bool Status::Failed() const {
    return !Succeeded();
}

std::int32_t Status::GetStatusCode() const {
    return m_code;
}

const char* Status::GetText() const {
    return m_message.c_str();
}

Status StatusHistory::GetLastStatus() const {
    return Host::Current().lastStatus;
}

StatusHistory& GetStatusHistory() {
    static StatusHistory history;
    return history;
}

LocalOps::LocalOps(const SourceContext& context) : m_context(context) {
    Host& host = Host::Current();
    if (const char* step = StandIn::StepOfScope(context.name); step != nullptr && host.onStep)
        host.onStep(step);
    host.scopes.push_back(context.name);
    host.scopeFiles[context.name] = context.file;
}

LocalOps::~LocalOps() {
    Host::Current().scopes.pop_back();
}

Status LocalOps::ReportStatus(const Status& status, int /*line*/) const {
    return Host::Current().lastStatus = status;
}

Ops::MessageFunctor::MessageFunctor(Ops& ops, int level, int eventType, const SourceContext& context)
    : m_ops(ops), m_level(level), m_eventType(eventType), m_context(context) {}

void Ops::MessageFunctor::operator()(const char* format, ...) const {
    const auto& sink = Host::Current().onLog;
    if (!sink)
        return;
    char text[1024];
    std::va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    sink({m_level, m_eventType, text});
}

Ops& GetOps() {
    static Ops ops;
    return ops;
}

void* TStringAllocatorMemAllocate(std::uint64_t& size) {
    void* block = GetMemoryManager().Allocate(size);
    if (block != nullptr)
        ++StandIn::StringMemory().liveBlocks;
    return block;
}

void TStringAllocatorMemRelease(void* block, std::uint64_t /*size*/) {
    --StandIn::StringMemory().liveBlocks;
    GetMemoryManager().Free(block);
}

IMemoryManager& GetMemoryManager() {
    static MemoryManager manager;
    return manager;
}

char* FormatStringV(const char* format, std::va_list arguments) {
    char* text = nullptr;
    return MayAllocate() && vasprintf(&text, format, arguments) >= 0 ? text : nullptr;
}

int CompareStrings(const char* left, const char* right, int caseSensitive) {
    return caseSensitive != 0 ? std::strcmp(left, right) : strcasecmp(left, right);
}

} // namespace Util
