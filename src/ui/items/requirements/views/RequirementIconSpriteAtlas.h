#pragma once

#include <string>

#include "ui/items/baseviews/ItemIconSpriteAtlas.h"
#include "ui/items/requirements/IRequirement.h"

namespace RequirementsView {

// Line icons under "RequirementsIcons", by category; an extra job shows the job icon.
class RequirementIconSpriteAtlas final : public BaseItemsView::ItemIconSpriteAtlas<IRequirement> {
public:
    using ItemIconSpriteAtlas::ItemIconSpriteAtlas;

protected:
    std::string GetSpriteLastPathComponent(const IRequirement& line) const override;
};

}  // namespace RequirementsView
