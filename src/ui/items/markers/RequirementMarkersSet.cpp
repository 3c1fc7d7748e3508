/*
 * Decides whether a name should be marked because the next job asks for it and it is still
 * missing. A name is tried as an inventory item, then as a course, then as a category, and the
 * first match settles the answer. The helpers ask the requirements library and the state resolver,
 * and the question whether the job can already be taken goes to NextJobInfo last.
 */
#include "ui/items/markers/RequirementMarkersSet.h"

#include <string>
#include <utility>

#include "core/catalogue/EducationItem.h"
#include "core/catalogue/InventoryItem.h"
#include "core/catalogue/JobItem.h"
#include "core/catalogue/Requirement.h"
#include "core/catalogue/RequirementsSet.h"
#include "core/items/ItemsCategory.h"
#include "core/items/ItemsNames.h"
#include "core/items/ItemsSections.h"
#include "core/requirements/IRequirement.h"
#include "values/Assert.h"

namespace Markers {

using ItemsDefinition::ItemsCategory;
using ItemsDefinition::ItemsNames;
using ItemsDefinition::ItemsSections;

RequirementMarkersSet::RequirementMarkersSet(
    std::shared_ptr<const NextJobInfo> nextJob, std::shared_ptr<const CoreItems::JobLibrary> jobLibrary,
    std::shared_ptr<const CoreItems::InventoryLibrary> inventoryLibrary,
    std::shared_ptr<const CoreItems::EducationLibrary> educationLibrary,
    std::shared_ptr<const ItemsRequirements::Library> requirementsLibrary,
    std::shared_ptr<const GameCore::ItemsStateResolver> itemsStateResolver, bool itemsShouldBeAvailable)
    : m_NextJob(std::move(nextJob)),
      m_JobLibrary(std::move(jobLibrary)),
      m_InventoryLibrary(std::move(inventoryLibrary)),
      m_EducationLibrary(std::move(educationLibrary)),
      m_RequirementsLibrary(std::move(requirementsLibrary)),
      m_ItemsStateResolver(std::move(itemsStateResolver)),
      m_ItemsShouldBeAvailable(itemsShouldBeAvailable) {
    DebugUtils::Assert::IsNotNull(m_NextJob);
    DebugUtils::Assert::IsNotNull(m_JobLibrary);
    DebugUtils::Assert::IsNotNull(m_InventoryLibrary);
    DebugUtils::Assert::IsNotNull(m_EducationLibrary);
    DebugUtils::Assert::IsNotNull(m_RequirementsLibrary);
    DebugUtils::Assert::IsNotNull(m_ItemsStateResolver);
}

// Builds a requirement for the pair of category and level and asks whether it holds now. When the
// library has none for the pair, nothing is missing, so it counts as fulfilled.
bool RequirementMarkersSet::IsFulfilled(std::string_view category, std::uint32_t level) const {
    const ItemsRequirements::RequirementPtr requirement =
        m_RequirementsLibrary->GetRequirement(CoreItems::Requirement{std::string(category), level});
    return requirement == nullptr || requirement->IsFullFilled();
}

// Levels start at 1 while the name look-up takes an index from 0, so level 3 asks about the name
// at index 2. The check for level > 0 must come first, or the index would be -1. Categories other
// than education are never in progress.
bool RequirementMarkersSet::IsInProgress(std::string_view category, std::uint32_t level) const {
    return category == ItemsCategory::Education && level > 0 &&
           m_ItemsStateResolver->IsInProgress(ItemsNames::GetName(category, static_cast<int>(level) - 1));
}

// Asks for the item's own conditions, and only when the set was built with itemsShouldBeAvailable;
// otherwise items are marked even if they cannot be had yet.
bool RequirementMarkersSet::IsAvailable(std::string_view name) const {
    if (!m_ItemsShouldBeAvailable) {
        return true;
    }
    const auto requirement = m_RequirementsLibrary->GetAggregateRequirement(name);
    return requirement == nullptr || requirement->IsFullFilled();
}

bool RequirementMarkersSet::IsMarked(std::string_view name) const {
    if (m_NextJob == nullptr) {
        return false;
    }
    // The detector's job table is the one bound for the game: the item itself, not a look-up by
    // its name.
    const CoreItems::JobItemPtr job = m_NextJob->GetNextJob();
    if (job == nullptr) {
        return false;
    }
    // This refers into the job, so job must stay in scope for as long as the requirements are
    // read.
    const CoreItems::RequirementsSet& requirements = job->Requirements;
    // Whether the next job can be taken already is the dearest question here: it is asked last,
    // only for a name whose own checks all hold.
    const auto waiting = [this] { return !m_NextJob->IsActive(); };

    if (const CoreItems::InventoryItemPtr item = m_InventoryLibrary->GetItem(name)) {
        const std::uint32_t level = requirements.GetRequiredValue(item->Category);
        // Only the exact level asked for is marked: if the job wants level 3 of a category, its
        // items of level 2 or 4 stay dark. A required value of 0 means the job does not ask for
        // the category.
        return item->Section != ItemsSections::Premium && level != 0 && level == item->Level &&
               !IsFulfilled(item->Category, level) && IsAvailable(name) && waiting();
    }
    if (const CoreItems::EducationItemPtr item = m_EducationLibrary->GetItem(name)) {
        const std::uint32_t level = requirements.GetRequiredValue(ItemsCategory::Education);
        return item->Section != ItemsSections::Premium && level != 0 && level == item->Level &&
               !IsFulfilled(ItemsCategory::Education, level) &&
               !IsInProgress(ItemsCategory::Education, level) && IsAvailable(name) && waiting();
    }
    // A category tab; the experience entries name jobs and are left to the job markers.
    const std::uint32_t level = requirements.GetRequiredValue(name);
    // IsAvailable is not asked here, since it concerns a single item and this name stands for a
    // category.
    return level != 0 && !m_JobLibrary->HasItem(name) && !IsFulfilled(name, level) &&
           !IsInProgress(name, level) && waiting();
}

}  // namespace Markers
