#pragma once

#include "di/Container.h"

namespace GameView {

// The pop-up hint manager, the dialog hook that hides it and the game scene's hints layer with its
// template (position 65 of the root list).
class PopUpHintInstaller final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override;
};

}  // namespace GameView
