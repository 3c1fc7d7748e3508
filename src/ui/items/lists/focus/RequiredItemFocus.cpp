/*
 * Focuses the item that the next job requires from the asked category. The job's name comes from
 * the next-job info, its requirements from the job library, and the required level is turned into
 * an item name to search for.
 */
#include "ui/items/lists/focus/RequiredItemFocus.h"

#include <utility>

#include "core/catalogue/JobItem.h"
#include "core/items/ItemsNames.h"
#include "values/Assert.h"

namespace ItemsListView {

RequiredItemFocus::RequiredItemFocus(std::shared_ptr<const Markers::NextJobInfo> nextJobInfo,
                                     std::shared_ptr<const CoreItems::JobLibrary> jobLibrary,
                                     std::shared_ptr<const IFocus> chained)
    : m_NextJobInfo(std::move(nextJobInfo)),
      m_JobLibrary(std::move(jobLibrary)),
      m_ChainedFocus(std::move(chained)) {
    DebugUtils::Assert::IsNotNull(m_NextJobInfo);
    DebugUtils::Assert::IsNotNull(m_JobLibrary);
}

int RequiredItemFocus::GetFocusedItemIndex(std::string_view category, const Items& items) const {
    const std::string jobName = m_NextJobInfo != nullptr ? m_NextJobInfo->GetNextJobName() : std::string();
    // An empty name or a null library leaves job null, which makes the level 0 below.
    const CoreItems::JobItemPtr job =
        jobName.empty() || m_JobLibrary == nullptr ? nullptr : m_JobLibrary->GetItem(jobName);
    const std::uint32_t level = job != nullptr ? job->Requirements.GetRequiredValue(category) : 0;
    // Level 0 means nothing is required here; it must not reach the subtraction, which would give
    // -1.
    if (level > 0) {
        // Levels count from 1 and GetName takes an index from 0: Food at level 3 passes 2 and
        // gives Food3.
        const std::string name = ItemsDefinition::ItemsNames::GetName(category, static_cast<int>(level) - 1);
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (items[i] != nullptr && items[i]->Name() == name) {
                return static_cast<int>(i);
            }
        }
    }
    return Chained(m_ChainedFocus, category, items);
}

}  // namespace ItemsListView
