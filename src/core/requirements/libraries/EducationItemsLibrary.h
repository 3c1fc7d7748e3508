#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/catalogue/EducationLibrary.h"
#include "core/requirements/libraries/IItemsLibrary.h"
#include "core/requirements/libraries/Item.h"

namespace ItemsRequirements {

// A course asks for its first month; it has no one-time price.
class EducationItemsLibrary final : public IItemsLibrary {
public:
    EducationItemsLibrary(std::shared_ptr<const CoreItems::EducationLibrary> library, std::string category);
    std::optional<Item> GetItem(std::string_view name) const override;

private:
    std::shared_ptr<const CoreItems::EducationLibrary> m_Library;
    std::string m_Category;
};

}  // namespace ItemsRequirements
