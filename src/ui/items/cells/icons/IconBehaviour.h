/*
 * Declares the icon component and the atlas interface it asks for sprites, which keeps the
 * component free of how icons are stored.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/widgets/Image.h"
#include "frame/objects/Injectable.h"
#include "ui/items/cells/IItemComponent.h"
#include "ui/items/model/Item.h"

namespace ItemsView {

// The icon of a cell's item.
class IconBehaviour final : public engine::Behaviour,
                            public IItemComponent,
                            public ProjectUtils::Injectable<IconBehaviour> {
public:
    // Gives the sprite name for an item, or no value when it has none.
    class ISpriteAtlas {
    public:
        virtual ~ISpriteAtlas() = default;
        virtual std::optional<std::string> GetIconSprite(const Item& item) const = 0;
    };

    using Inject = di::Deps<di::Optional<ISpriteAtlas>>;
    // The atlas is optional: without one, SetItem leaves the image as it is.
    void Init(di::Optional<ISpriteAtlas> atlas) { m_Atlas = std::move(atlas); }

    engine::widgets::Image* m_Icon = nullptr;

    void SetItem(ItemPtr item) override;

private:
    std::shared_ptr<const ISpriteAtlas> m_Atlas;
};

}  // namespace ItemsView
