// The step tables, for tests that run or name single steps.
#pragma once

#include "dmschemaupgrade.h"

#include <string>
#include <vector>

namespace Testing {

struct Step {
    std::string id;   // its version, such as "88.0"; the fixed steps are "cleanup" and "create"
    std::string name; // its function's
    SchemaStepEntry entry;

    bool IsFixed() const { return id == "cleanup" || id == "create"; }
};

// All 418, in the order in which they run.
const std::vector<Step>& AllSteps();

// By id or by function name.
const Step& FindStep(const std::string& idOrName);

// Sets ZV_BACKUP_PASSWORD before any test runs.
extern const char* const kBackupPassword;

// Keeps every advance.
class Progress final : public CDBProgressCallback {
public:
    void Start() override {}
    void Stop() override {}
    bool CanContinue() override { return true; }
    bool IsCancelled() override { return false; }
    bool Advance(unsigned long ticks) override {
        advances.push_back(ticks);
        return true;
    }

    unsigned long Ticks() const;

    std::vector<unsigned long> advances;
};

} // namespace Testing
