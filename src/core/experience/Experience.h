#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/items/IExperience.h"
#include "di/Deps.h"

namespace GameCore {

// Whole months (periods) the character has held each item. Any name is accepted; a name without
// an entry has 0 periods.
class Experience final : public IExperience {
public:
    // The mark of a finished course; counts never go beyond it.
    static constexpr std::uint32_t FinishedPeriods = std::numeric_limits<std::uint32_t>::max();

    struct Item {
        std::string Name;
        std::uint32_t Periods = 0;

        friend bool operator==(const Item&, const Item&) = default;
    };

    using Interfaces = di::Types<IExperience>;

    std::uint32_t GetPeriods(std::string_view itemName) const override;
    // Adds, saturating at FinishedPeriods.
    void ReportItem(std::string_view itemName, std::uint32_t periods) override;
    // Sets the count; 0 removes the entry.
    void ResetItem(std::string_view itemName, std::uint32_t periods);
    // In name order.
    std::vector<Item> GetAllItems() const;
    void Clear() { m_Items.clear(); }

private:
    std::map<std::string, std::uint32_t, std::less<>> m_Items;
};

}  // namespace GameCore
