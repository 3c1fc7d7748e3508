#pragma once

#include <memory>

#include "di/Container.h"
#include "di/IInstaller.h"
#include "engine/resources/Sprites.h"

namespace CharacterView {

// The static picture's sprites. Root list position 2.
class CharacterBehaviourInstaller final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override;

    // The built-in sprites, to tell a missing picture; none without resources.
    static std::shared_ptr<engine::Sprites> LoadBuiltInSprites(di::Container& context);
};

}  // namespace CharacterView
