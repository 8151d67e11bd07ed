// The sample company with a value in every column of every table, so that the loss of any of them shows. Tables and
// columns are filled at the version where they appear, as the product would have filled them.
#pragma once

#include "Tests/Support/Company.h"

#include <span>

namespace Testing {

// At version 0.0.
Company FilledCompany();

// Runs the step, lets `afterStep` see the result, and fills what the step has made.
void RunAndFill(Company& company, const Step& step, const std::function<void()>& afterStep = {});

// Gives filled companies at ascending versions, running the steps that they share only once.
class FilledCompanies {
public:
    // After every versioned step up to `version`, and stamped so.
    Company At(SchemaVersion version);

private:
    Company m_shared = FilledCompany();
    std::span<const Step> m_remaining = AllSteps();
};

} // namespace Testing
