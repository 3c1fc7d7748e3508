/*
 * Supplies the requirement's own description as the label text; asking for it and passing it on is
 * the base's work.
 */
#pragma once

#include <string>

#include "ui/items/baseviews/ItemTextBehaviour.h"
#include "ui/items/requirements/IRequirement.h"

namespace RequirementsView {

// The text of a line.
class RequirementTextBehaviour final : public BaseItemsView::ItemTextBehaviour<IRequirement> {
protected:
    std::string GetText(const IRequirement& line) const override { return line.Description(); }
};

}  // namespace RequirementsView
