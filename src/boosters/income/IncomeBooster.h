#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "boosters/model/BoosterManager.h"
#include "boosters/model/BoosterNames.h"
#include "di/Deps.h"
#include "di/Required.h"

namespace GameBoosters {

// Which boosters double which payments category.
class IncomeBooster {
public:
    struct Entry {
        std::string_view Category;
        std::vector<std::string_view> Boosters;
    };

    using Inject = di::Deps<BoosterManager>;
    explicit IncomeBooster(di::Required<const BoosterManager> boosters);

    // A booster of the category runs; false for a category with none.
    bool IsActive(std::string_view paymentsCategory) const;
    // A booster of the category is unlimited.
    bool HasPermanentEffect(std::string_view paymentsCategory) const;
    // Moves on with every change of the boosters, so a permanent effect read stands while it does.
    std::uint64_t Revision() const { return m_Boosters->Revision(); }
    static bool IsIncomeBooster(std::string_view boosterName);
    static bool IsAffected(std::string_view paymentsCategory, std::string_view boosterName);
    // In the map's order.
    static std::vector<std::string_view> GetAffectedPaymentsCategories(std::string_view boosterName);

    static const std::vector<Entry>& Map();

private:
    static const Entry* Find(std::string_view paymentsCategory);

    std::shared_ptr<const BoosterManager> m_Boosters;
};

}  // namespace GameBoosters
