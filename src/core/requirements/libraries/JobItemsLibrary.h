#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/catalogue/JobLibrary.h"
#include "core/requirements/libraries/IItemsLibrary.h"
#include "core/requirements/libraries/Item.h"

namespace ItemsRequirements {

// A job asks for its fee; its income is no payment. Reads the job library at every call, so a
// changed job variant counts at once.
class JobItemsLibrary final : public IItemsLibrary {
public:
    JobItemsLibrary(std::shared_ptr<const CoreItems::JobLibrary> library, std::string category);
    std::optional<Item> GetItem(std::string_view name) const override;

private:
    std::shared_ptr<const CoreItems::JobLibrary> m_Library;
    std::string m_Category;
};

}  // namespace ItemsRequirements
