/*
 * Fixes the shape of building a line from a catalogue entry and leaves its parts to virtual hooks.
 * Build asks for the condition first and gives up on null; otherwise it gathers category, item and
 * value into an adapter.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/catalogue/settings/Requirement.h"
#include "core/requirements/IRequirement.h"
#include "core/requirements/Library.h"
#include "ui/items/requirements/DescriptionFormatter.h"
#include "ui/items/requirements/RequirementAdapter.h"
#include "ui/items/requirements/builders/IRequirementBuilder.h"
#include "util/text/FormatArg.h"

namespace RequirementsView {

// A line of the entry's own category and number (collection, welfare).
class RequirementBuilder : public IRequirementBuilder {
public:
    RequirementBuilder(std::shared_ptr<const ItemsRequirements::Library> library,
                       std::shared_ptr<const DescriptionFormatter> formatter);

    RequirementAdapterPtr Build(const GameItemsSettings::Requirement& entry) const override;

protected:
    // Null here ends the build before the other hooks run.
    virtual ItemsRequirements::RequirementPtr CreateOriginRequirement(
        const GameItemsSettings::Requirement& entry) const;
    virtual std::string GetCategory(const GameItemsSettings::Requirement& entry) const;
    // None by default; an override that names an item lets FindMissingRequirement point the player
    // at it.
    virtual std::optional<std::string> GetItem(const GameItemsSettings::Requirement& entry) const;
    virtual TextUtils::FormatArg GetValue(const GameItemsSettings::Requirement& entry) const;

    std::shared_ptr<const ItemsRequirements::Library> m_Library;
    std::shared_ptr<const DescriptionFormatter> m_Formatter;
};

}  // namespace RequirementsView
