// The host's trace scopes and operations log.
#pragma once

#include "Host/Status.h"

namespace Util {

// Borrows its texts: they must outlive the context and whatever is built from it.
struct SourceContext {
    const char* file;
    int line;
    const char* name;
    const char* signature;
};

class LocalOps {
public:
    explicit LocalOps(const SourceContext& context);
    ~LocalOps();
    LocalOps(const LocalOps&) = delete;
    LocalOps& operator=(const LocalOps&) = delete;

    Status ReportStatus(const Status& status, int line) const;

private:
    SourceContext m_context;
};

class Ops {
public:
    // One log line, written by calling it with a printf-style format.
    class MessageFunctor {
    public:
        MessageFunctor(Ops& ops, int level, int eventType, const SourceContext& context);
        void operator()(const char* format, ...) const;

    private:
        Ops& m_ops;
        int m_level;
        int m_eventType;
        SourceContext m_context;
    };
};

Ops& GetOps();

} // namespace Util
