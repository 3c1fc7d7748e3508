#pragma once

#include "di/Container.h"
#include "di/IInstaller.h"

namespace CharacterView {

// The character's templates, the character factory, decorated to hand animated characters to the
// animation player, the player, and the main view's parts (character and calendar). Root list
// position 104.
class CharacterCreatingBehaviourInstaller final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override;
};

}  // namespace CharacterView
