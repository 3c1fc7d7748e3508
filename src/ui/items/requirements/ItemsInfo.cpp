/*
 * Answers item questions from the catalogue library, except for the best item of a level, which is
 * worked out from the naming scheme alone.
 */
#include "ui/items/requirements/ItemsInfo.h"

#include "core/items/ItemsNames.h"
#include "values/Assert.h"

namespace RequirementsView {

ItemsInfo::ItemsInfo(std::shared_ptr<const GameItemsSettings::Library> library)
    : m_Library(std::move(library)) {
    DebugUtils::Assert::IsNotNull(m_Library);
}

std::string ItemsInfo::GetBestItem(std::string_view category, std::uint32_t level) const {
    if (level == 0) {
        return {};
    }
    // Levels count from 1 and names from 0: level 3 asks for index 2. Without the guard above,
    // level 0 would ask for -1.
    return ItemsDefinition::ItemsNames::GetName(category, static_cast<int>(level) - 1);
}

std::string ItemsInfo::GetCategory(std::string_view itemName) const {
    auto item = m_Library->GetItem(itemName);
    return item ? item->Category : std::string();
}

bool ItemsInfo::IsItemExist(std::string_view itemName) const {
    return m_Library->HasItem(itemName);
}

}  // namespace RequirementsView
