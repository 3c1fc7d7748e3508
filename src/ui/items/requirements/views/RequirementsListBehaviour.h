/*
 * Fixes the generic item list to requirements and adds no behaviour of its own.
 */
#pragma once

#include "ui/items/baseviews/ItemsListBehaviour.h"
#include "ui/items/requirements/IRequirement.h"

namespace RequirementsView {

class RequirementsListBehaviour final : public BaseItemsView::ItemsListBehaviour<IRequirement> {};

}  // namespace RequirementsView
