#pragma once

#include <memory>

#include "core/requirements/Library.h"
#include "ui/items/requirements/DescriptionFormatter.h"
#include "ui/items/requirements/RequirementAdapter.h"
#include "values/BigNumber.h"

namespace RequirementsView {

// The money line of a job's fee.
class BalanceRequirementBuilder {
public:
    BalanceRequirementBuilder(std::shared_ptr<const ItemsRequirements::Library> library,
                              std::shared_ptr<const DescriptionFormatter> formatter);

    // Null for an amount of 0 or less.
    RequirementAdapterPtr Build(ProjectUtils::BigNumber amount) const;

private:
    std::shared_ptr<const ItemsRequirements::Library> m_Library;
    std::shared_ptr<const DescriptionFormatter> m_Formatter;
};

}  // namespace RequirementsView
