#pragma once

#include <set>
#include <string>
#include <string_view>

namespace RewardSystem {

// The star grants whose counter refresh is not held back for a flight.
class StarsAnimationSettings {
public:
    void IgnoreAction(std::string action) { m_IgnoreActions.insert(std::move(action)); }
    bool ShouldIgnore(std::string_view action) const { return m_IgnoreActions.contains(action); }

private:
    std::set<std::string, std::less<>> m_IgnoreActions;
};

}  // namespace RewardSystem
