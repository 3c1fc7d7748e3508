#pragma once

#include <string>

#include "engine/widgets/Image.h"
#include "ui/items/baseviews/IItemComponent.h"
#include "ui/items/cells/DispatcherObserver.h"
#include "ui/items/requirements/IRequirement.h"

namespace RequirementsView {

// The check mark of a line, following the model on every update post.
class RequirementCheckIconBehaviour final
    : public ItemsView::DispatcherObserver<RequirementCheckIconBehaviour>,
      public BaseItemsView::IItemComponent<IRequirement> {
public:
    std::string m_CheckSprite;
    std::string m_UncheckSprite;
    engine::widgets::Image* m_Icon = nullptr;

    void SetItem(RequirementPtr line) override;
    void UpdateView(bool animated) override;

private:
    RequirementPtr m_Requirement;
};

}  // namespace RequirementsView
