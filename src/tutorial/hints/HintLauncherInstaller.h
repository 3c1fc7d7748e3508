#pragma once

#include <memory>
#include <vector>

#include "di/Container.h"
#include "di/IInstaller.h"
#include "tutorial/hints/HintsLaunchManager.h"
#include "tutorial/hints/HintsSequence.h"

namespace Tutorial {

// The idle hints: the entries the launch manager schedules, in priority order, the sequences by
// name, and the controller the game scene puts on its hints layer.
class HintLauncherInstaller final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override;

    // The scheduled entries, first the one that wins a tie.
    static std::vector<std::shared_ptr<IHintLaunchInfo>> LaunchEntries(di::Container& container);
    // Each sequence built afresh through the container for every launch.
    static std::vector<std::shared_ptr<IHintsSequenceFactory>> SequenceFactories(di::Container& container);
};

}  // namespace Tutorial
