/*
 * Puts the video name of a category first, then its numbered names. Only the numbered names are
 * checked against the library, so the list has at least the video entry even when no item exists.
 */
#include "core/queries/WelfareItemsNamesListBuilder.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/items/ItemsNames.h"
#include "values/ILibrary.h"

namespace GameCore {

using ItemsDefinition::ItemsNames;

WelfareItemsNamesListBuilder::WelfareItemsNamesListBuilder(
    std::shared_ptr<const ProjectUtils::ILibrary<>> library)
    : m_Names(std::move(library)) {}

std::vector<std::string> WelfareItemsNamesListBuilder::Build(std::string_view category) const {
    std::vector<std::string> list{ItemsNames::Video(category)};
    m_Names.Build([category](int index) { return ItemsNames::GetName(category, index); }, list);
    return list;
}

}  // namespace GameCore
