/*
 * Makes an Item from the parts of a catalogue record, checking the name and category and
 * converting the requirements set into a list.
 */
#include "core/requirements/libraries/Item.h"

#include <string>
#include <utility>

#include "core/catalogue/RequirementsSet.h"
#include "core/requirements/convertors/RequirementsConvertor.h"
#include "values/Assert.h"
#include "values/BigNumber.h"

namespace ItemsRequirements {

using DebugUtils::Assert;
using ProjectUtils::BigNumber;

Item Item::Make(std::string name, std::string category, BigNumber oneTimePayment, BigNumber paymentPerMonth,
                const CoreItems::RequirementsSet& requirements) {
    // Checked before the moves below, which hand both strings on.
    Assert::IsNotEmpty(name);
    Assert::IsNotEmpty(category);
    // The braces fill the fields by position, so their order in Item must match.
    return Item{std::move(name), std::move(category), oneTimePayment, paymentPerMonth,
                RequirementsConvertor::Convert(requirements)};
}

}  // namespace ItemsRequirements
