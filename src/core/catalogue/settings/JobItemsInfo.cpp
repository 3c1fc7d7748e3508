/*
 * Walks the job names once, at construction, and keeps the last job of each level, so later
 * lookups only index a vector. Sections are probed upward from 0 until one has no first job, so
 * the stored levels have no gaps and the vector's size is the highest level. The stored items are
 * copies as of construction.
 */
#include "core/catalogue/settings/JobItemsInfo.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/catalogue/settings/Item.h"
#include "core/catalogue/settings/Library.h"
#include "core/items/ItemsCategory.h"
#include "core/items/ItemsNames.h"
#include "values/Assert.h"

namespace GameItemsSettings {

using ItemsDefinition::ItemsCategory;
using ItemsDefinition::ItemsNames;

namespace {

// The highest n from 1 up for which the name exists; none when the first is missing.
template <class TName>
std::optional<Item> LastOf(const Library& library, TName name) {
    std::optional<Item> last;
    for (int index = 0;; ++index) {
        std::optional<Item> item = library.GetItem(name(index));
        if (!item) {
            return last;
        }
        last = std::move(item);
    }
}

}  // namespace

JobItemsInfo::JobItemsInfo(std::shared_ptr<const Library> library) {
    DebugUtils::Assert::IsNotNull(library);
    if (!library) {
        return;
    }
    for (int section = 0; library->HasItem(ItemsNames::Job(section, 0)); ++section) {
        // Additional jobs win even when the main ones count further; main jobs are tried only when
        // the section has no first additional job.
        std::optional<Item> last =
            LastOf(*library, [section](int index) { return ItemsNames::AdditionalJob(section, index); });
        if (!last) {
            last = LastOf(*library, [section](int index) { return ItemsNames::Job(section, index); });
        }
        // Holds a value here: the loop condition has just found Job(section, 0), so the fallback
        // yields at least that item.
        m_LastItems.push_back(std::move(*last));
    }
}

std::optional<Item> JobItemsInfo::GetLastItem(std::uint32_t level) const {
    if (level == 0 || level > m_LastItems.size()) {
        return std::nullopt;
    }
    // Level 1 sits at index 0; the check above keeps level - 1 from wrapping at zero.
    return m_LastItems[level - 1];
}

const std::vector<std::string>& JobItemsInfo::GetAllCategories() const {
    return ItemsCategory::GetJobCategories();
}

}  // namespace GameItemsSettings
