/*
 * Turns a catalogue item into the sorted list of requirement lines shown for it. Each entry is
 * built by the requirement builder, jobs may gain a balance line for their one-time payment, and
 * an education entry that the preceding job already asks for is left out. Nothing is kept between
 * calls.
 */
#include "ui/items/requirements/RequirementsLibrary.h"

#include <algorithm>

#include "core/items/ItemsCategory.h"
#include "core/queries/ItemsStateResolver.h"
#include "values/Assert.h"

namespace RequirementsView {

namespace {

bool IsJobCategory(std::string_view category) {
    return GameCore::ItemsStateResolver::IsJob(category);
}

}  // namespace

RequirementsLibrary::RequirementsLibrary(
    std::shared_ptr<const GameItemsSettings::Library> itemsLibrary,
    std::shared_ptr<const IRequirementBuilder> requirementBuilder,
    std::shared_ptr<const BalanceRequirementBuilder> balanceRequirementBuilder,
    std::shared_ptr<const RequirementsComparer> comparer,
    std::shared_ptr<const GameCore::DependentItemResolver> dependentJobResolver)
    : m_ItemsLibrary(std::move(itemsLibrary)),
      m_RequirementBuilder(std::move(requirementBuilder)),
      m_BalanceRequirementBuilder(std::move(balanceRequirementBuilder)),
      m_Comparer(std::move(comparer)),
      m_DependentJobResolver(std::move(dependentJobResolver)) {
    // The comparer is not asserted because it is optional; GetRequirements skips sorting without
    // it.
    DebugUtils::Assert::IsNotNull(m_ItemsLibrary);
    DebugUtils::Assert::IsNotNull(m_RequirementBuilder);
    DebugUtils::Assert::IsNotNull(m_BalanceRequirementBuilder);
    DebugUtils::Assert::IsNotNull(m_DependentJobResolver);
}

std::vector<RequirementPtr> RequirementsLibrary::GetRequirements(std::string_view itemName) const {
    auto item = m_ItemsLibrary->GetItem(itemName);
    return item ? GetRequirements(*item) : std::vector<RequirementPtr>();
}

// Gives the education level asked by the job this one depends on, or 0 when it depends on nothing
// or on something other than a job.
std::uint32_t RequirementsLibrary::GetImpliedEducationLevel(const GameItemsSettings::Item& item) const {
    auto dependency = m_DependentJobResolver->GetRequirement(item);
    if (!dependency || !IsJobCategory(dependency->Item.Category)) {
        return 0;
    }
    return dependency->Item.GetRequirementValue(ItemsDefinition::ItemsCategory::Education);
}

bool RequirementsLibrary::IsHidden(const GameItemsSettings::Item& item,
                                   const GameItemsSettings::Requirement& entry,
                                   std::uint32_t impliedEducation) const {
    // Only an equal level is hidden. If the job before asks for education 3, a 3 here is dropped,
    // but a 4 still shows. With no job before, the implied level is 0, so just an entry of value 0
    // is hidden.
    return IsJobCategory(item.Category) && entry.Dependency == ItemsDefinition::ItemsCategory::Education &&
           entry.Value == impliedEducation;
}

std::vector<RequirementPtr> RequirementsLibrary::GetRequirements(const GameItemsSettings::Item& item) const {
    const bool isJob = IsJobCategory(item.Category);
    const std::uint32_t impliedEducation = isJob ? GetImpliedEducationLevel(item) : 0;
    std::vector<RequirementPtr> lines;
    for (const GameItemsSettings::Requirement& entry : item.Requirements) {
        if (IsHidden(item, entry, impliedEducation)) {
            continue;
        }
        // The builder returns null for an entry it cannot place; such an entry adds no line.
        if (auto line = m_RequirementBuilder->Build(entry)) {
            lines.push_back(std::move(line));
        }
    }
    // The payment is not among item.Requirements, so its line is added separately, before sorting,
    // to let the comparer move it into place.
    if (isJob && item.OneTimePayment > 0) {
        if (auto line = m_BalanceRequirementBuilder->Build(item.OneTimePayment)) {
            lines.push_back(std::move(line));
        }
    }
    if (m_Comparer != nullptr) {
        std::sort(lines.begin(), lines.end(), [this](const RequirementPtr& x, const RequirementPtr& y) {
            // Must stay a strict less-than: std::sort requires that equal lines are not reported
            // as less.
            return m_Comparer->Compare(*x, *y) < 0;
        });
    }
    return lines;
}

}  // namespace RequirementsView
