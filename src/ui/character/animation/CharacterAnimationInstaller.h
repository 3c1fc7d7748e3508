#pragma once

#include "di/Container.h"
#include "di/IInstaller.h"

namespace CharacterView {

// The character's gestures. Root list position 133.
class CharacterAnimationInstaller final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override;
};

}  // namespace CharacterView
