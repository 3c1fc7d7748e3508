#pragma once

#include "di/Container.h"
#include "di/IInstaller.h"

namespace Quenby::Audio {

// The switches, both controllers and the save handler of the switches, one of each for the whole
// run. Needs platform::IAudioOutput.
class SoundInstaller final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override;
};

}  // namespace Quenby::Audio
