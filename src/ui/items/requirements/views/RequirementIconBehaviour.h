#pragma once

#include "ui/items/baseviews/ItemIconBehaviour.h"
#include "ui/items/requirements/IRequirement.h"

namespace RequirementsView {

// The category icon of a line.
class RequirementIconBehaviour final : public BaseItemsView::ItemIconBehaviour<IRequirement> {};

}  // namespace RequirementsView
