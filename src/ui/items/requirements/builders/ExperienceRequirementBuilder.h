/*
 * Overrides three of the base builder's hooks, so Build and the condition lookup stay those of
 * RequirementBuilder while the category, item and value of the line are its own.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/catalogue/settings/Requirement.h"
#include "core/requirements/Library.h"
#include "ui/items/requirements/DescriptionFormatter.h"
#include "ui/items/requirements/IItemsInfo.h"
#include "ui/items/requirements/builders/RequirementBuilder.h"
#include "util/text/FormatArg.h"

namespace RequirementsView {

// Months in an item: the line sorts under the item's category, names it and counts months.
class ExperienceRequirementBuilder final : public RequirementBuilder {
public:
    ExperienceRequirementBuilder(std::shared_ptr<const ItemsRequirements::Library> library,
                                 std::shared_ptr<const DescriptionFormatter> formatter,
                                 std::shared_ptr<const IItemsInfo> itemsInfo);

protected:
    // Replaces the base answer, which would be the item name itself.
    std::string GetCategory(const GameItemsSettings::Requirement& entry) const override;
    std::optional<std::string> GetItem(const GameItemsSettings::Requirement& entry) const override;
    TextUtils::FormatArg GetValue(const GameItemsSettings::Requirement& entry) const override;

private:
    // Asked for the category on each build, since the entry carries just the item name; the
    // constructor asserts it is not null.
    std::shared_ptr<const IItemsInfo> m_ItemsInfo;
};

}  // namespace RequirementsView
