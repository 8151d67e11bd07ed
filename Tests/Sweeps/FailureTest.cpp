// Whichever client call of an upgrade fails, the upgrade stops there and says so.
#include "Tests/Support/Scripted.h"
#include "Tests/Sweeps/Sweep.h"

#include <utility>

namespace Testing {
namespace {

using StandIn::CallKind;

constexpr int kDiskFull = -304; // no step accepts it
constexpr std::size_t kNever = SIZE_MAX;

struct PassedOver {
    const char* step;
    const char* pattern; // of the statement
    const char* reason;
};

// Each is reported to the host's error handler all the same.
constexpr PassedOver kPassedOver[] = {
    {"1.2", "alter table * not null", "a column that holds nulls stays as it is"},
    {"8.0", "grant DBA to *", "a user who cannot be made an administrator keeps his rights"},
};

struct SentCall {
    const Step* step; // null for the engine's own
    CallKind kind;
    std::string text;
};

// An upgrade from 0.0 in which one call fails.
class FailingUpgrade : public Scripted {
public:
    FailingUpgrade(bool takesDetours, std::size_t failing) : m_takesDetours(takesDetours) {
        host.onLog = nullptr;
        host.onStep = [this](const char*) { ++stepsStarted; };
        client.intercept = [this, failing](const StandIn::Call& call) {
            return calls.size() == failing ? kDiskFull : Detour(call);
        };
        client.onCall = [this, failing](const StandIn::CallRecord& call) {
            calls.push_back({call.step.empty() ? nullptr : &AllSteps()[stepsStarted - 1], call.kind,
                             failing == kNever ? call.text : ""});
            if (call.kind == CallKind::Commit && call.code == 0)
                committed = file.properties;
        };
        status = Upgrade();
    }

    Util::Status status = Util::Status::GetNotSet();
    std::vector<SentCall> calls;
    std::size_t stepsStarted = 0;
    std::map<std::string, std::string> committed; // the file's properties

private:
    // Some statements are sent only when the file names no owner, or has a routine already.
    std::optional<int> Detour(const StandIn::Call& call) {
        if (!m_takesDetours)
            return std::nullopt;
        if (call.text.starts_with("select sysinfo_value") && (m_ownerUnknown = !m_ownerUnknown))
            return 100;
        for (const char* creation : {"CREATE PROCEDURE", "CREATE FUNCTION", "CREATE VIEW"}) {
            if (call.text.starts_with(creation))
                return -110;
        }
        return std::nullopt;
    }

    bool m_takesDetours;
    bool m_ownerUnknown = false;
};

bool IsPassedOver(const SentCall& call) {
    return std::ranges::any_of(kPassedOver, [&](const PassedOver& place) {
        return call.step != nullptr && call.step->id == place.step && Matches(call.text, place.pattern);
    });
}

void ExpectTold(const FailingUpgrade& run, const SentCall& failed, std::size_t number) {
    EXPECT_TRUE(run.status.Failed());
    for (std::size_t later = number + 1; later < run.calls.size(); ++later) {
        const CallKind kind = run.calls[later].kind;
        const bool endsCursor = kind == CallKind::Close || kind == CallKind::Drop;
        // Step 8.0 keeps the grants that it has made before its cursor failed.
        const bool keepsGrants = kind == CallKind::Commit && failed.kind == CallKind::Fetch && failed.step->id == "8.0";
        EXPECT_TRUE(kind == CallKind::Rollback || endsCursor || keepsGrants) << "more was sent";
    }

    // When the engine's own commit fails, the stamps have been written, and are rolled back.
    const std::map<std::string, std::string> markAlone = {{"UpgradeMark", "U"}};
    EXPECT_EQ(failed.step != nullptr ? run.file.properties : run.committed, markAlone);
    EXPECT_EQ(run.calls.back().kind, CallKind::Rollback);
    if (failed.step != nullptr) {
        EXPECT_EQ(&AllSteps()[run.stepsStarted - 1], failed.step) << "a later step ran";
    }
}

void ExpectClosed(const FailingUpgrade& run) {
    EXPECT_FALSE(run.host.dialog.open);
    EXPECT_TRUE(run.host.scopes.empty());
    EXPECT_EQ(std::ranges::count(run.host.calls, "ReleaseTransaction"), 1);
    EXPECT_EQ(run.host.calls.back(), "SetUpgradeInProgress 0");
}

class EveryFailure : public Sweep {
protected:
    void FailEachCall(bool takesDetours) {
        const FailingUpgrade whole(takesDetours, kNever);
        ASSERT_TRUE(whole.status.Succeeded());
        for (std::size_t number = 0; number < whole.calls.size(); ++number) {
            const SentCall& call = whole.calls[number];
            // The only rollback is the host's, when it takes the transaction back.
            if (call.kind == CallKind::Rollback || (call.step != nullptr && !IsTaken(*call.step)) || !IsMyTurn())
                continue;
            SCOPED_TRACE("call " + std::to_string(number) + " in " +
                         (call.step != nullptr ? call.step->id : "the engine") + ": " + call.text.substr(0, 100));
            const FailingUpgrade run(takesDetours, number);
            if (IsPassedOver(call))
                EXPECT_TRUE(run.status.Succeeded());
            else
                ExpectTold(run, call, number);
            if (call.kind != CallKind::Commit) {
                EXPECT_EQ(run.Reported().empty() ? 0 : run.Reported().back(), kDiskFull);
            }
            ExpectClosed(run);
        }
    }
};

TEST_P(EveryFailure, IsTold) {
    FailEachCall(false);
}

TEST_P(EveryFailure, IsToldWhereTheOwnerIsUnknownAndRoutinesExist) {
    FailEachCall(true);
}

INSTANTIATE_SWEEP(EveryFailure);

} // namespace
} // namespace Testing
