#pragma once

#include "di/Container.h"

namespace GameView {

// The location guard "CoinsStore" (open), the unlock infos by name with one per job-unlocked tag, and
// the unlock dialog (position 9 of the root list, beside the guard registry).
class LocationGuardsInstaller final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override;
};

}  // namespace GameView
