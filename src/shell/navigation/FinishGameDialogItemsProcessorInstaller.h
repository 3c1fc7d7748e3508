#pragma once

#include "di/Container.h"
#include "di/IInstaller.h"

namespace GameView {

// Binds the processor for the job category. Not in the root list: the game does not show the
// dialog.
class FinishGameDialogItemsProcessorInstaller final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override;
};

}  // namespace GameView
