/*
 * Looks a course up by name and recasts its record as an Item, the shape the other libraries
 * return too.
 */
#include "core/requirements/libraries/EducationItemsLibrary.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/catalogue/EducationItem.h"
#include "core/catalogue/EducationLibrary.h"
#include "core/requirements/libraries/Item.h"
#include "values/Assert.h"
#include "values/BigNumber.h"

namespace ItemsRequirements {

using DebugUtils::Assert;
using ProjectUtils::BigNumber;

EducationItemsLibrary::EducationItemsLibrary(std::shared_ptr<const CoreItems::EducationLibrary> library,
                                             std::string category)
    : m_Library(std::move(library)), m_Category(std::move(category)) {
    Assert::IsNotNull(m_Library);
    Assert::IsNotEmpty(m_Category);
}

std::optional<Item> EducationItemsLibrary::GetItem(std::string_view name) const {
    const CoreItems::EducationItemPtr item = m_Library != nullptr ? m_Library->GetItem(name) : nullptr;
    if (item == nullptr) {
        return std::nullopt;
    }
    // The two payments share a type, so a swap would compile. A course at 50 a month gives
    // OneTimePayment zero and PaymentPerMonth 50, in the category given at construction.
    return Item::Make(item->Name, m_Category, BigNumber::Zero, item->PaymentPerMonth, item->Requirements);
}

}  // namespace ItemsRequirements
