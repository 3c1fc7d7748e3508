#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "core/items/GameDate.h"
#include "core/items/ICurrentDate.h"

namespace GameCore {

// The game date on which each held item was taken: the start of its payments.
class ActivationTime {
public:
    explicit ActivationTime(std::shared_ptr<const ICurrentDate> calendar);

    // Today, replacing an earlier date.
    void AddActivationTime(std::string_view itemName);
    void RemoveActivationTime(std::string_view itemName);
    // MinGameDate when the name has none.
    GameDate GetActivationTime(std::string_view itemName) const;
    void SetActivationTime(std::string_view itemName, GameDate time);
    void Clear() { m_Times.clear(); }

private:
    std::shared_ptr<const ICurrentDate> m_Calendar;
    std::map<std::string, GameDate, std::less<>> m_Times;
};

}  // namespace GameCore
