/*
 * Joins a model condition with a category, an item and a value to form one line for a panel. Those
 * three are fixed at construction; only the condition's state and the formatted text can differ
 * between calls.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/requirements/IRequirement.h"
#include "ui/items/requirements/DescriptionFormatter.h"
#include "ui/items/requirements/IRequirement.h"
#include "util/text/FormatArg.h"

namespace RequirementsView {

// One line over one model condition; the condition and the text are read at every ask.
class RequirementAdapter final : public IRequirement {
public:
    RequirementAdapter(ItemsRequirements::RequirementPtr requirement, std::string category,
                       std::shared_ptr<const DescriptionFormatter> formatter, std::optional<std::string> item,
                       TextUtils::FormatArg value);

    std::string Category() const override { return m_Category; }
    std::string Description() const override;
    bool IsFullFilled() const override { return m_Requirement->IsFullFilled(); }

    // Item and Value return references into this line, so the line must outlive their use.
    const std::optional<std::string>& Item() const { return m_Item; }
    const TextUtils::FormatArg& Value() const { return m_Value; }

private:
    ItemsRequirements::RequirementPtr m_Requirement;
    std::string m_Category;
    std::shared_ptr<const DescriptionFormatter> m_Formatter;
    // Empty when the line names no item; {Item} in the format then becomes an empty string.
    std::optional<std::string> m_Item;
    TextUtils::FormatArg m_Value;
};

using RequirementAdapterPtr = std::shared_ptr<const RequirementAdapter>;

}  // namespace RequirementsView
