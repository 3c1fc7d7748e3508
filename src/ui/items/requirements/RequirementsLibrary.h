/*
 * Declares the service that panels ask for an item's requirement lines, by name or by catalogue
 * item. It combines the catalogue, the two line builders, the comparer and the resolver for the
 * job an item depends on, and changes none of them.
 */
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/catalogue/settings/Item.h"
#include "core/catalogue/settings/Library.h"
#include "core/catalogue/settings/Requirement.h"
#include "core/queries/DependentItemResolver.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "ui/items/requirements/IRequirement.h"
#include "ui/items/requirements/RequirementsComparer.h"
#include "ui/items/requirements/builders/BalanceRequirementBuilder.h"
#include "ui/items/requirements/builders/IRequirementBuilder.h"

namespace RequirementsView {

// The lines of a catalogue item, built afresh at every call.
class RequirementsLibrary {
public:
    using Inject = di::Deps<GameItemsSettings::Library, IRequirementBuilder, BalanceRequirementBuilder,
                            di::Optional<RequirementsComparer>, GameCore::DependentItemResolver>;
    // Parameters follow the order of the types in Inject. Only the comparer may be null.
    RequirementsLibrary(std::shared_ptr<const GameItemsSettings::Library> itemsLibrary,
                        std::shared_ptr<const IRequirementBuilder> requirementBuilder,
                        std::shared_ptr<const BalanceRequirementBuilder> balanceRequirementBuilder,
                        std::shared_ptr<const RequirementsComparer> comparer,
                        std::shared_ptr<const GameCore::DependentItemResolver> dependentJobResolver);

    // Empty for an unknown item.
    std::vector<RequirementPtr> GetRequirements(std::string_view itemName) const;
    // Each returned line shares ownership of its condition and formatter, so it stays usable after
    // the list is gone.
    std::vector<RequirementPtr> GetRequirements(const GameItemsSettings::Item& item) const;

private:
    // impliedEducation is passed in so that it is worked out once for an item and not again for
    // each entry.
    bool IsHidden(const GameItemsSettings::Item& item, const GameItemsSettings::Requirement& entry,
                  std::uint32_t impliedEducation) const;
    // Meant for jobs; GetRequirements uses 0 for other items without calling it.
    std::uint32_t GetImpliedEducationLevel(const GameItemsSettings::Item& item) const;

    std::shared_ptr<const GameItemsSettings::Library> m_ItemsLibrary;
    std::shared_ptr<const IRequirementBuilder> m_RequirementBuilder;
    std::shared_ptr<const BalanceRequirementBuilder> m_BalanceRequirementBuilder;
    // When null, lines keep the order of the item's requirements, with the balance line last.
    std::shared_ptr<const RequirementsComparer> m_Comparer;
    std::shared_ptr<const GameCore::DependentItemResolver> m_DependentJobResolver;
};

}  // namespace RequirementsView
