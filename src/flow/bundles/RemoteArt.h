#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "collections/yacht/IArtTemplates.h"
#include "engine/Engine.h"
#include "engine/Event.h"
#include "engine/resources/Sprites.h"
#include "online/bundles/RemoteHolders.h"
#include "ui/character/ICharacterViewInfo.h"
#include "ui/character/IRemoteResources.h"

namespace ProjectUtils {

// The art bundle as the character, the item pictures and the yacht ask for it. A template asset is a data
// description, "template <path>", naming one of the builders the game registered under
// TemplatesFolder; a picture asset is a sprite row "Glyph,Shape,Colour" served under its name.
class RemoteArt final : public CharacterView::IRemoteResources,
                        public CharacterView::ICharacterViewInfo,
                        public GameCollection::IArtTemplates {
public:
    static constexpr std::string_view TemplatesFolder = "Characters/";
    static constexpr std::string_view TemplateKeyword = "template ";
    static constexpr std::string_view SpritesFolder = "Bundle/";

    RemoteArt(std::shared_ptr<const RemoteResourcesSystem::RemoteResources> holder,
              std::shared_ptr<engine::Engine> engine);

    bool IsAvailable() const override { return m_Holder->IsAvailable(); }
    bool IsAnimatingCharacterAvailable() const override { return m_Holder->IsAvailable(); }
    std::string LoadTemplate(std::string_view assetName) const override;
    std::optional<std::string> LoadSprite(std::string_view assetName) const override;

    // The bundle's pictures as rows of the sprite table, named as LoadSprite serves them; empty
    // without a bundle or pictures.
    static std::string SpriteRows(const platform::BundleArchive* bundle);

private:
    std::shared_ptr<const RemoteResourcesSystem::RemoteResources> m_Holder;
    std::shared_ptr<engine::Engine> m_Engine;
};

// Keeps the window's sprite table in step with the held art bundle, so that its pictures draw.
// Without a table (no window) it does nothing.
class RemoteArtSprites {
public:
    RemoteArtSprites(std::shared_ptr<RemoteResourcesSystem::RemoteResources> holder,
                     std::shared_ptr<engine::Sprites> sprites);

private:
    void Update();

    std::shared_ptr<RemoteResourcesSystem::RemoteResources> m_Holder;
    std::shared_ptr<engine::Sprites> m_Sprites;
    engine::Subscription m_Changed;
};

}  // namespace ProjectUtils
