// How legacy steps and their SQL helpers number and log their statements.
#pragma once

#include <array>
#include <cstddef>

// "null", then "1" to "200", then a null pointer.
extern const std::array<const char*, 202> kStepLabels;

// All take the step's tag, the statement's label and a suffix.
constexpr const char* kCompletedLine = "S2S %s: step %s%s completed";
constexpr const char* kSkippedLine = "S2S %s: step %s%s skipped";

constexpr const char* kMainSuffix = "  ";
constexpr const char* kFollowUpSuffix = ".A";
