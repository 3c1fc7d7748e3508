#pragma once

#include "core/catalogue/settings/Requirement.h"
#include "ui/items/requirements/builders/RequirementBuilder.h"
#include "util/text/FormatArg.h"

namespace RequirementsView {

// The value is a number of years.
class AgeRequirementBuilder final : public RequirementBuilder {
public:
    using RequirementBuilder::RequirementBuilder;

protected:
    TextUtils::FormatArg GetValue(const GameItemsSettings::Requirement& entry) const override;
};

}  // namespace RequirementsView
