// The frames that the steps of release 16.0 share.
#pragma once

#include "Legacy/LegacyStep.h"

constexpr Frame kRelease16{.spacing = Spacing::Blank, .commits = true};
constexpr Frame kRelease16WithRollback{.spacing = Spacing::Blank, .commits = true, .rollsBack = true};
