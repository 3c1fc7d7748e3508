#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/welfare/services/ICooldownPeriods.h"

namespace WelfareSystem {

// The running cooldowns: game days left per service; a service without an entry has none.
class Cooldown final : public ICooldownPeriods {
public:
    // One entry as saved.
    struct Item {
        std::string Name;
        std::uint32_t Periods = 0;
    };

    std::uint32_t GetPeriods(std::string_view name) const override;
    // 0 removes the entry.
    void SetPeriods(const std::string& name, std::uint32_t periods);
    // One game day: an entry with one day left ends, any other loses a day.
    void NextPeriod();
    std::vector<Item> GetAllItems() const;
    void Clear() { m_Items.clear(); }

private:
    std::map<std::string, std::uint32_t, std::less<>> m_Items;
};

}  // namespace WelfareSystem
