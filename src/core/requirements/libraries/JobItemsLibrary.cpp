/*
 * Looks a job up by name and recasts its record as an Item whose category is the one given at
 * construction.
 */
#include "core/requirements/libraries/JobItemsLibrary.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/catalogue/JobItem.h"
#include "core/catalogue/JobLibrary.h"
#include "core/requirements/libraries/Item.h"
#include "values/Assert.h"
#include "values/BigNumber.h"

namespace ItemsRequirements {

using DebugUtils::Assert;
using ProjectUtils::BigNumber;

JobItemsLibrary::JobItemsLibrary(std::shared_ptr<const CoreItems::JobLibrary> library, std::string category)
    : m_Library(std::move(library)), m_Category(std::move(category)) {
    Assert::IsNotNull(m_Library);
    Assert::IsNotEmpty(m_Category);
}

std::optional<Item> JobItemsLibrary::GetItem(std::string_view name) const {
    const CoreItems::JobItemPtr item = m_Library != nullptr ? m_Library->GetItem(name) : nullptr;
    if (item == nullptr) {
        return std::nullopt;
    }
    // A job with a fee of 200 gives OneTimePayment 200 and PaymentPerMonth zero; the course
    // library fills them the other way round.
    return Item::Make(item->Name, m_Category, item->OneTimePayment, BigNumber::Zero, item->Requirements);
}

}  // namespace ItemsRequirements
