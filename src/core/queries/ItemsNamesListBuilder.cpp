/*
 * Finds names by probing: they are generated from index 0 upward and looked up until one is
 * missing. The callback overload appends, so a caller can chain several series into one list.
 */
#include "core/queries/ItemsNamesListBuilder.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/items/ItemsNames.h"
#include "values/Assert.h"
#include "values/ILibrary.h"

namespace GameCore {

using ItemsDefinition::ItemsNames;

ItemsNamesListBuilder::ItemsNamesListBuilder(std::shared_ptr<const ProjectUtils::ILibrary<>> library)
    : m_Library(std::move(library)) {
    DebugUtils::Assert::IsNotNull(m_Library);
}

std::vector<std::string> ItemsNamesListBuilder::Build(std::string_view category) const {
    std::vector<std::string> list;
    Build([category](int index) { return ItemsNames::GetName(category, index); }, list);
    return list;
}

void ItemsNamesListBuilder::Build(const NameBuilder& nameBuilder, std::vector<std::string>& list) const {
    for (int index = 0;; ++index) {
        std::string name = nameBuilder(index);
        // The first gap ends the list: with indexes 0 and 2 present but 1 missing, only index 0 is
        // listed.
        if (!m_Library->HasItem(name)) {
            return;
        }
        list.push_back(std::move(name));
    }
}

}  // namespace GameCore
