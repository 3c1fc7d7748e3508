#pragma once

#include <memory>

#include "di/Container.h"
#include "flow/newgame/Controller.h"

namespace NewGame {

// The delegate of the new-game controller, the name generator and its table loader, and the
// language handler that keeps the names in the player's language.
class NewGameControllerInstaller final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override;

    static std::shared_ptr<Controller::IDelegate> CreateDelegate(di::Container& container);
};

}  // namespace NewGame
