#pragma once

#include "engine/Templates.h"

namespace Ads::VideoReward {

// The coins choice dialog with the way to the next doubling: "Progress" holds "Reward", "NextReward",
// the bar's track "Track" with the bar "Bar", and the takes "Counter" on it.
// "Prefabs/CoinsVideoButton": the main view's button, "Icon" with the video mark "VideoMark".
struct VideoRewardTemplates {
    static constexpr const char* MainButtonPath = "Prefabs/CoinsVideoButton";
    static constexpr const char* CounterFormat = "GUI/VideoRewardCounter";
    static constexpr const char* RewardFormat = "GUI/VideoRewardAmount";
    static constexpr const char* NextRewardFormat = "GUI/VideoRewardNext";

    // Replaces the bare coins choice: bound after it.
    static void Register(engine::Templates& templates);
};

}  // namespace Ads::VideoReward
