#pragma once

#include <memory>

#include "core/loop/GameLoopExecutor.h"
#include "di/Container.h"

namespace GameCore {

// The day clock driven by frame time, and the split of the held items refreshed ahead of the
// screens (the composition registers every bound update observer with the dispatcher). Needs
// the game loop, the calendar, the held items and their screen split, experience and the update
// dispatcher. The game-over dialog trigger joins once the dialogs exist.
class MainInstaller final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override;

    static std::shared_ptr<GameLoopExecutor> CreateGameLoopExecutor(di::Container& context);
};

}  // namespace GameCore
