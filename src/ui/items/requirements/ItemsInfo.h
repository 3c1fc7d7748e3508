/*
 * Implements the item lookups over a shared, read-only catalogue library, which must not be null.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/catalogue/settings/Library.h"
#include "di/Deps.h"
#include "ui/items/requirements/IItemsInfo.h"

namespace RequirementsView {

class ItemsInfo final : public IItemsInfo {
public:
    using Inject = di::Deps<GameItemsSettings::Library>;
    explicit ItemsInfo(std::shared_ptr<const GameItemsSettings::Library> library);

    // Does not consult the library, so a returned name is no proof that the item exists; ask
    // IsItemExist for that.
    std::string GetBestItem(std::string_view category, std::uint32_t level) const override;
    std::string GetCategory(std::string_view itemName) const override;
    bool IsItemExist(std::string_view itemName) const override;

private:
    std::shared_ptr<const GameItemsSettings::Library> m_Library;
};

}  // namespace RequirementsView
