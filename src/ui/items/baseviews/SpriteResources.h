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

    // The built-in sprite table of the container's resources, when there are resources. The
    // screens' installers each ask: the table is read once for as long as one of them holds it.
    static std::shared_ptr<const SpriteResources> FromResources(
        const std::shared_ptr<const engine::Resources>& resources) {
        struct Read {
            std::weak_ptr<const engine::Resources> From;
            std::weak_ptr<const engine::Sprites> Table;
        };
        static Read last;
        std::shared_ptr<const engine::Sprites> sprites;
        if (resources != nullptr) {
            if (last.From.lock() == resources) {
                sprites = last.Table.lock();
            }
            if (sprites == nullptr) {
                auto loaded = std::make_shared<engine::Sprites>();
                if (loaded->Load(*resources)) {
                    sprites = std::move(loaded);
                    last = Read{resources, sprites};
                }
            }
        }
        return std::make_shared<SpriteResources>(std::move(sprites));
    }

private:
    std::shared_ptr<const engine::Sprites> m_Sprites;
};

}  // namespace BaseItemsView
