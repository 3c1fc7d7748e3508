#pragma once

#include "engine/Behaviour.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "ui/items/cells/IItemComponent.h"
#include "ui/items/model/Item.h"
#include "ui/items/requirements/views/RequirementsListBehaviour.h"

namespace ItemsView {

// The requirement lines of a cell, with their panel shown only when there is a line.
class RequirementsBehaviour final : public engine::Behaviour, public IItemComponent {
public:
    engine::GameObject* m_ContentPanel = nullptr;
    RequirementsView::RequirementsListBehaviour* m_RequirementsList = nullptr;

    void SetItem(ItemPtr item) override;
};

}  // namespace ItemsView
