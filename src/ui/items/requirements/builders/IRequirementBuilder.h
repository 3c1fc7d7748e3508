#pragma once

#include "core/catalogue/settings/Requirement.h"
#include "ui/items/requirements/RequirementAdapter.h"

namespace RequirementsView {

class IRequirementBuilder {
public:
    virtual ~IRequirementBuilder() = default;
    // Null when the entry gives no line.
    virtual RequirementAdapterPtr Build(const GameItemsSettings::Requirement& entry) const = 0;
};

}  // namespace RequirementsView
