/*
 * Shows a best item's icon in a cell: the container passes the sprite atlas to Init, the cell's
 * template sets the image, and SetItem brings the two together.
 */
#pragma once

#include <memory>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/widgets/Image.h"
#include "frame/objects/Injectable.h"
#include "ui/achievements/BestItem.h"
#include "ui/achievements/BestItemIconSpriteAtlas.h"
#include "ui/items/baseviews/IItemComponent.h"

class BestItemIconBehaviour final : public engine::Behaviour,
                                    public BaseItemsView::IItemComponent<BestItem>,
                                    public ProjectUtils::Injectable<BestItemIconBehaviour> {
public:
    using Inject = di::Deps<di::Optional<BestItemIconSpriteAtlas>>;
    /* The atlas is optional; a SetItem call without one hides the image. */
    void Init(di::Optional<BestItemIconSpriteAtlas> atlas) { m_Atlas = std::move(atlas); }

    /* Not owned. SetItem does nothing while this is null. */
    engine::widgets::Image* m_Image = nullptr;
    void SetItem(std::shared_ptr<const BestItem> item) override;

private:
    std::shared_ptr<BestItemIconSpriteAtlas> m_Atlas;
};
