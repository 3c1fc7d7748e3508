#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "currencies/stars/IStarsItemsInfo.h"
#include "frame/game/GameState.h"

namespace MetaIntegration {

// How many stars each item grants (jobs, upgraded cars, houses) and which items' stars were
// already granted in this life.
class StarsItemsInfo final : public Meta::IStarsItemsInfo {
public:
    // multiplier: what a hard-mode life multiplies every count by; not 0.
    StarsItemsInfo(std::shared_ptr<const ProjectUtils::GameState> gameState, std::uint32_t multiplier);

    // The base number; a name set twice keeps the last one.
    void SetStarsCount(std::string_view itemName, std::uint32_t value);
    // 0 for an unknown item; in a hard-mode life the base number times the multiplier, read from
    // the life as it is now.
    std::uint32_t GetStarsCount(std::string_view itemName) const override;
    std::uint32_t GetMultiplier() const;

    bool IsActivated(std::string_view itemName) const;
    void MarkAsActivated(std::string_view itemName);
    // In name order.
    std::vector<std::string> GetAllActivatedItems() const;
    void ClearActivatedItems() { m_ActivatedItems.clear(); }

private:
    std::shared_ptr<const ProjectUtils::GameState> m_GameState;
    std::uint32_t m_Multiplier;
    std::map<std::string, std::uint32_t, std::less<>> m_Stars;
    std::set<std::string, std::less<>> m_ActivatedItems;
};

}  // namespace MetaIntegration
