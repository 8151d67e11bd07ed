// The status of a chain of calls in which each runs only while all before it succeeded.
#pragma once

#include "Host/Status.h"

#include <type_traits>

namespace Util {

class RunningStatus {
public:
    // Runs `work` while the status is successful, and takes its status if it returns one.
    template <class Work>
    void Then(Work&& work) noexcept {
        if (Succeeded())
            Always(work);
    }

    // Runs `work` whatever the status. The first failure is the one kept; an exception counts as a failure.
    template <class Work>
    void Always(Work&& work) noexcept {
        try {
            if constexpr (std::is_void_v<decltype(work())>)
                work();
            else
                Take(work());
        } catch (...) {
            Take(Status::GetFailed());
        }
    }

    bool Succeeded() const { return m_status.Succeeded(); }
    const Status& Get() const { return m_status; }

private:
    void Take(const Status& status) {
        if (Succeeded())
            m_status = status;
    }

    Status m_status = Status::GetSucceeded();
};

} // namespace Util
