#pragma once

#include "di/Container.h"

namespace MetaGame {

// The way to the rocket: the meta guard with its two tagged guards, the unlock description of the
// meta scene and the main screen's button to it; and the pop-up hints the button shows (position
// 65 of the root list).
class MetaGuardInstaller final : public di::IInstaller {
public:
    static constexpr const char* FinalJob = "Job7.9";

    void InstallBindings(di::Container& container) override;
};

}  // namespace MetaGame
