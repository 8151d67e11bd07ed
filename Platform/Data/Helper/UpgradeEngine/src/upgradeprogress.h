// Passes the steps' ticks on to the host's progress dialog.
#pragma once

#include "Host/Application.h"

class UpgradeProgess final : public CDBProgressCallback {
public:
    void Start() override {}
    void Stop() override {}
    bool CanContinue() override { return true; }
    bool Advance(unsigned long ticks) override { return Percent(ticks, false) == 1; }
    bool IsCancelled() override { return false; }
};
