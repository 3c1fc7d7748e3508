#pragma once

#include <optional>
#include <string>

#include "core/payments/SimpleItemState.h"
#include "values/BigNumber.h"

namespace PaymentsSystem {

// An entry of the house collection; Cost is empty for an entry that is not a house with a cost.
struct HouseCollectionItem {
    std::string Name;
    SimpleItemState State = SimpleItemState::Idle;
    std::optional<ProjectUtils::BigNumber> Cost;
};

}  // namespace PaymentsSystem
