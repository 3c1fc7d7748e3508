#pragma once

#include "di/Container.h"
#include "di/IInstaller.h"

namespace ProjectConfig {

// The bankruptcy: its state and record, the three steps, the ways out, the task that shows the
// dialog, the selling lists and the dialogs.
class BankruptInstaller final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override;
};

}  // namespace ProjectConfig
