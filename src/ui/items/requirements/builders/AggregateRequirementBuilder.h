#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/catalogue/settings/Requirement.h"
#include "ui/items/requirements/IItemsInfo.h"
#include "ui/items/requirements/RequirementAdapter.h"
#include "ui/items/requirements/builders/IRequirementBuilder.h"

namespace RequirementsView {

// Picks the builder by the entry's dependency, or, for an item name, by experience or holding.
class AggregateRequirementBuilder final : public IRequirementBuilder {
public:
    explicit AggregateRequirementBuilder(std::shared_ptr<const IItemsInfo> itemsInfo);

    void SetBuilder(std::string category, std::shared_ptr<const IRequirementBuilder> builder);
    RequirementAdapterPtr Build(const GameItemsSettings::Requirement& entry) const override;

private:
    std::map<std::string, std::shared_ptr<const IRequirementBuilder>, std::less<>> m_Builders;
    std::shared_ptr<const IItemsInfo> m_ItemsInfo;
};

}  // namespace RequirementsView
