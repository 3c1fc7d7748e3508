#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/IDialogManager.h"

namespace engine {
class RectTransform;
}

// What the speed-up needs of features that are not built yet. Each is implemented by its owner
// (named at each interface) and injected as optional; without it the speed-up behaves as the game
// does without that feature.

namespace GameView {

// Implemented by the boosters (businesses, bank, investments and boosters). Without it no booster
// is active.
class IBoosterManager {
public:
    static constexpr std::string_view SpeedUpBooster = "SpeedUp";

    virtual ~IBoosterManager() = default;
    virtual bool IsActive(std::string_view boosterName) const = 0;
};

// Where a pop-up hint shows beside its source.
enum class PopUpHintLocation : int {
    Left = 0,
    Bottom = 1,
    Right = 2,
    Up = 3,
    Center = 4,
};

// Implemented by the pop-up hint of the main game interface (GameView::PopUpHintManager). Without it
// no hint shows.
class IPopUpHintManager {
public:
    virtual ~IPopUpHintManager() = default;
    // text: a localization key.
    virtual void Show(const std::string& text, engine::RectTransform* source, PopUpHintLocation location,
                      bool pinToSource) = 0;
};

}  // namespace GameView

namespace Ads {

// The places that offer a rewarded video. The advertising feature owns the full list; these are
// the speed-up's and the life time's.
enum class RewardedVideoLocation : std::int32_t {
    None = 0,
    TimeStop = 9,
    LifeTimeAlert = 13,
    LifeTimeStore = 15,
    TimeSpeedUp = 29,
};

struct RewardedVideoRequest {
    RewardedVideoLocation Location = RewardedVideoLocation::None;
    std::string Item;
};

// Grants what a watched video (or its price in tickets) buys at its locations. The advertising
// feature collects every binding by location and calls it; until it exists no video reward is
// granted.
class IRewardedVideoRewardActivator {
public:
    virtual ~IRewardedVideoRewardActivator() = default;
    virtual std::vector<RewardedVideoLocation> Locations() const = 0;
    virtual void Activate(RewardedVideoLocation location, const std::string& item,
                          bool activatedForTickets) = 0;
};

// The tickets that replace a video at its locations. Read by the advertising feature.
class ITicketsCostComponent {
public:
    virtual ~ITicketsCostComponent() = default;
    virtual std::vector<RewardedVideoLocation> Locations() const = 0;
    virtual std::uint32_t GetRequiredTicketsCount(const RewardedVideoRequest& request) const = 0;
};

}  // namespace Ads
