/*
 * Turns course names into live items from one library, all under the one category fixed at
 * construction.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/catalogue/EducationLibrary.h"
#include "core/items/IItem.h"
#include "core/items/IItemsFactory.h"

namespace GameCore {

class EducationItemsFactory final : public IItemsFactory {
public:
    EducationItemsFactory(std::shared_ptr<const CoreItems::EducationLibrary> library, std::string category);
    ItemPtr Create(std::string_view name) const override;

private:
    std::shared_ptr<const CoreItems::EducationLibrary> m_Library;
    // Copied into each item made, so items may outlive the factory.
    std::string m_Category;
};

}  // namespace GameCore
