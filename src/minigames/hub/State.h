#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace MiniGames {

// The mini-games the player may play.
class State {
public:
    bool IsUnlocked(std::string_view name) const { return m_Unlocked.find(name) != m_Unlocked.end(); }
    // A name already there changes nothing.
    void Unlock(std::string_view name) { m_Unlocked.emplace(name); }
    void Reset() { m_Unlocked.clear(); }
    std::vector<std::string> GetAllUnlockedGames() const { return {m_Unlocked.begin(), m_Unlocked.end()}; }

private:
    std::set<std::string, std::less<>> m_Unlocked;
};

}  // namespace MiniGames
