/*
 * Declares the installer that binds the atlas interface of the symbol icons to an atlas built from
 * a fixed resources path.
 */
#pragma once

#include <memory>
#include <string_view>

#include "di/Container.h"
#include "di/IInstaller.h"
#include "minigames/slots/reels/SlotsSymbolIconBehaviour.h"

namespace ProjectConfig {

// Where the reels' symbol pictures come from.
class SlotsSymbolInstaller final : public di::IInstaller {
public:
    static constexpr std::string_view ResourcesPath = "SlotsIcons";

    // Static, so the binding's lambda needs no installer and captures nothing.
    static std::shared_ptr<SlotsView::SlotsSymbolIconBehaviour::ISpriteAtlas> CreateSpriteAtlas();
    void InstallBindings(di::Container& container) override;
};

}  // namespace ProjectConfig
