#pragma once

#include "di/Container.h"
#include "di/IInstaller.h"

namespace CharacterView {

// The static picture's sprites. Root list position 2.
class CharacterBehaviourInstaller final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override;
};

// The character's templates, the character factory, decorated to hand animated characters to the
// animation player, the player, and the main view's pieces (character and calendar). Root list
// position 104.
class CharacterCreatingBehaviourInstaller final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override;
};

// The character's gestures. Root list position 133.
class CharacterAnimationInstaller final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override;
};

}  // namespace CharacterView

namespace CharacterViewIntegration {

// The portrait and the providers it is made of. Root list position 105.
class PortraitProviderInstaller final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override;
};

}  // namespace CharacterViewIntegration

namespace GameView {

// Root list position 59.
class CharacterInfoInstaller final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override;
};

// Root list position 61.
class CharacterIconAtlasInstaller final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override;
};

}  // namespace GameView
