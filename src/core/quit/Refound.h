#pragma once

#include <memory>
#include <string_view>

#include "core/items/Inventory.h"
#include "di/Deps.h"
#include "values/BigNumber.h"

namespace GameCore {

// What dropping the item held in a category would give back.
class Refound {
public:
    using Inject = di::Deps<Inventory>;

    explicit Refound(std::shared_ptr<const Inventory> inventory);

    // The refund of the first held item of the category when it has a one-time price; else 0.
    ProjectUtils::BigNumber EvaluateRefound(std::string_view category) const;

private:
    std::shared_ptr<const Inventory> m_Inventory;
};

}  // namespace GameCore
