#pragma once

#include <cstdint>
#include <iterator>
#include <map>
#include <utility>
#include <vector>

#include "values/BigNumber.h"

namespace Ads {

// The tickets that stand for a coins amount, by bands of coins.
class CoinsToTicketsConvertor {
public:
    // (upper bound in coins, tickets); the last bound is never reached.
    static std::vector<std::pair<double, std::uint32_t>> CoinsToTicketsConvertTable() {
        return {{1000, 1},   {5000, 2},   {15000, 3},  {25000, 4},   {50000, 5},
                {100000, 6}, {250000, 7}, {500000, 8}, {1000000, 9}, {4294967295.0, 10}};
    }

    explicit CoinsToTicketsConvertor(const std::vector<std::pair<double, std::uint32_t>>& pairs) {
        double key = 0.0;
        for (const auto& [bound, tickets] : pairs) {
            m_Table[key] = tickets;
            key = bound + 1.0;
        }
    }

    // A band starts one coin above the bound before it: 1000.5 coins are still one ticket.
    std::uint32_t GetCostInTickets(ProjectUtils::BigNumber costInCoins) const {
        auto found = m_Table.upper_bound(costInCoins.ToDouble());
        return found == m_Table.begin() ? 0 : std::prev(found)->second;
    }

private:
    std::map<double, std::uint32_t> m_Table;
};

}  // namespace Ads
