#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "ui/character/IRemoteResources.h"
#include "ui/inventory/InventoryImageBehaviour.h"
#include "ui/items/baseviews/SpriteResources.h"

namespace InventoryView {

// Inventory pictures: the built-in "Images/{category}/{name}", else the downloaded art's asset of
// the bare item name.
class SpriteAtlas final : public InventoryImageBehaviour::ISpriteAtlas {
public:
    static constexpr std::string_view ResourcesPath = "Images";

    SpriteAtlas(std::shared_ptr<const BaseItemsView::SpriteResources> sprites,
                std::shared_ptr<const CharacterView::IRemoteResources> remoteResources);

    static std::string GetPath(const std::string& category, const std::string& name);
    std::optional<std::string> GetSprite(const std::string& category, const std::string& name) const override;

private:
    std::shared_ptr<const BaseItemsView::SpriteResources> m_Sprites;
    // Absent while the online services bind no art bundle.
    std::shared_ptr<const CharacterView::IRemoteResources> m_RemoteResources;
};

}  // namespace InventoryView
