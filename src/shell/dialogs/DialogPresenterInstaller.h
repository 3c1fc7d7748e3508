#pragma once

#include "di/Container.h"
#include "di/IInstaller.h"

namespace GameView {

// The main dialog presenter with its dispatcher and handlers, and the standard dialogs with
// their default settings and panels.
class DialogPresenterInstaller final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override;
};

}  // namespace GameView
