#pragma once

#include <memory>
#include <optional>
#include <string>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/widgets/Image.h"
#include "frame/objects/Injectable.h"

namespace InventoryView {

// The picture of the character's best item of a category (a house, a car), for screen events that
// carry a category and an item name.
class InventoryImageBehaviour final : public engine::Behaviour,
                                      public ProjectUtils::Injectable<InventoryImageBehaviour> {
public:
    class ISpriteAtlas {
    public:
        virtual ~ISpriteAtlas() = default;
        virtual std::optional<std::string> GetSprite(const std::string& category,
                                                     const std::string& name) const = 0;
    };

    using Inject = di::Deps<di::Optional<ISpriteAtlas>>;
    void Init(di::Optional<ISpriteAtlas> atlas) { m_Atlas = std::move(atlas); }

    engine::widgets::Image* m_Image = nullptr;

    // No item or no picture of it disables the image rather than leaving the previous one.
    void SetImage(const std::string& category, const std::string& name);

private:
    std::shared_ptr<const ISpriteAtlas> m_Atlas;
};

}  // namespace InventoryView
