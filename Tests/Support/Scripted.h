// The stand-in host with a client that carries nothing out and answers as the test tells it.
#pragma once

#include "StandIn/Client/Client.h"
#include "StandIn/Host/FileManager.h"
#include "StandIn/Host/Host.h"
#include "Tests/Support/Steps.h"
#include "upgradeengine.h"

#include <algorithm>
#include <memory>

namespace Testing {

using Texts = std::vector<std::string>;

// Drives the engine or a single step and then answers questions about what was called, sent,
// logged and reported. The records build up over the life of the object, so a test that needs a
// fresh history needs a fresh Scripted.
struct Scripted {
    explicit Scripted(const char* startVersion = "0.0", std::string owner = "ZVAdminGroup")
        : client(StandIn::ScriptedServer(std::move(owner))) {
        file.schemaVersion = StandIn::ParseVersion(startVersion).value();
        file.dataVersion = 3401;
    }

    // The next client calls get these codes; 0 lets a call through.
    void Answer(std::vector<int> codes) {
        // The position lives in the lambda and moves on with each call it is asked about.
        // Answer({0, -85}) lets the first call through, fails the second with -85 and lets all
        // later ones through. Calling Answer again drops the codes not yet used.
        client.intercept = [codes = std::move(codes), next = std::size_t{0}](const StandIn::Call&) mutable {
            const int code = next < codes.size() ? codes[next++] : 0;
            return code != 0 ? std::optional(code) : std::nullopt;
        };
    }

    Util::Status Upgrade(unsigned long callerVersion = 3400) {
        return std::unique_ptr<IUpgradeEngine>(CreateUpgradeEngine())->Upgrade(&file, callerVersion, &info, nullptr);
    }

    Util::Status Run(const std::string& step) { return FindStep(step).entry.step(&file.transaction, &progress); }

    // Compares the whole text of a call, not a part of it.
    bool Called(const std::string& call) const { return std::ranges::count(host.calls, call) != 0; }

    // The statements' texts, with "COMMIT" and "ROLLBACK" for those calls.
    Texts Sent() const {
        Texts sent;
        // Keeps the order of the calls, so a test can check where a commit falls between
        // statements. Calls of other kinds are left out.
        for (const StandIn::CallRecord& call : client.history) {
            if (call.executes)
                sent.push_back(call.text);
            else if (call.kind == StandIn::CallKind::Commit || call.kind == StandIn::CallKind::Rollback)
                sent.push_back(call.kind == StandIn::CallKind::Commit ? "COMMIT" : "ROLLBACK");
        }
        return sent;
    }

    Texts Log() const {
        Texts lines;
        for (const StandIn::LogLine& line : host.log)
            lines.push_back(line.text);
        return lines;
    }

    std::vector<int> Reported() const {
        std::vector<int> codes;
        for (const StandIn::ErrorReport& report : host.reports)
            codes.push_back(report.code);
        return codes;
    }

    StandIn::Host host;
    StandIn::Client client;
    // Holds the address of `client`, which must therefore stay declared before it.
    StandIn::FileManager file{&client};
    Progress progress;
    UpdateInfoTag info{};
};

} // namespace Testing
