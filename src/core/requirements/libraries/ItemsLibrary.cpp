/*
 * Chains several libraries behind one lookup: AddLibrary fills the list and GetItem walks it until
 * one answers.
 */
#include "core/requirements/libraries/ItemsLibrary.h"

#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "core/requirements/libraries/IItemsLibrary.h"
#include "core/requirements/libraries/Item.h"
#include "values/Assert.h"

namespace ItemsRequirements {

using DebugUtils::Assert;

void ItemsLibrary::AddLibrary(std::shared_ptr<const IItemsLibrary> library) {
    Assert::IsNotNull(library);
    // A null must not enter the list, because GetItem calls its entries without a test.
    if (library != nullptr) {
        m_Libraries.push_back(std::move(library));
    }
}

std::optional<Item> ItemsLibrary::GetItem(std::string_view name) const {
    for (const auto& library : m_Libraries) {
        if (std::optional<Item> item = library->GetItem(name)) {
            return item;
        }
    }
    // Also reached when no library was added.
    return std::nullopt;
}

}  // namespace ItemsRequirements
