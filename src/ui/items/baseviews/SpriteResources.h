#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/resources/Resources.h"
#include "engine/resources/Sprites.h"

namespace BaseItemsView {

// The sprites of the built-in art by resource path: a sprite exists when data/Art/Sprites names
// it. Without the table every path counts as a sprite.
class SpriteResources {
public:
    explicit SpriteResources(std::shared_ptr<const engine::Sprites> sprites = nullptr)
        : m_Sprites(std::move(sprites)) {}

    // The sprite at the path, or none.
    std::optional<std::string> Load(std::string_view path) const {
        if (path.empty() || (m_Sprites != nullptr && m_Sprites->Find(path) == nullptr)) {
            return std::nullopt;
        }
        return std::string(path);
    }

    // The built-in sprite table of the container's resources, when there are resources.
    static std::shared_ptr<const SpriteResources> FromResources(
        const std::shared_ptr<const engine::Resources>& resources) {
        std::shared_ptr<engine::Sprites> sprites;
        if (resources != nullptr) {
            sprites = std::make_shared<engine::Sprites>();
            if (!sprites->Load(*resources)) {
                sprites.reset();
            }
        }
        return std::make_shared<SpriteResources>(std::move(sprites));
    }

private:
    std::shared_ptr<const engine::Sprites> m_Sprites;
};

}  // namespace BaseItemsView
