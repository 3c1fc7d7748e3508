#pragma once

#include "di/Container.h"
#include "di/IInstaller.h"

namespace GameView {

// The dialog factory over the dialogs of every bound template source and the main dialog manager
// (also as the core's IDialogManager).
class DialogManagerInstaller final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override;
};

}  // namespace GameView
