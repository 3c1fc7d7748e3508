#pragma once

#include <string_view>

#include "ads/launch/RewardedVideoLaunchDelegate.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "frame/objects/DialogTemplate.h"
#include "shell/ads/RewardedVideoLaunchBehaviour.h"

namespace Ads {

// The choice dialogs (a video or its tickets price); "BuyTickets", where a choice short of tickets
// leads, is the store window's, and the pets' choice is the pets screen's own, built on the same
// panel. Every choice panel has
// "VideoButton" (its caption "Label", the video mark "VideoMark"), "TicketsButton" (its caption
// "Label"), the balance "Balance" and the close cross "CloseButton"; the speed-up one adds the
// amounts "VideoReward" and "TicketsReward".
struct RewardedVideoDialogTemplates {
    static constexpr const char* Default = "Prefabs/RewardedVideoDialogPanel";
    static constexpr const char* Coins = "Prefabs/CoinsRewardedVideoDialogPanel";
    static constexpr const char* SpeedUp = "Prefabs/SpeedUpRewardedVideoDialogPanel";
    static constexpr const char* Health = "Prefabs/HealthRewardedVideoDialogPanel";
    static constexpr const char* Happiness = "Prefabs/HappinessRewardedVideoDialogPanel";
    static constexpr ProjectUtils::DialogTemplate Dialogs[] = {
        {RewardedVideoLaunchDelegate::DefaultDialog, Default},
        {RewardedVideoLaunchDelegate::CoinsDialog, Coins},
        {RewardedVideoLaunchDelegate::SpeedUpDialog, SpeedUp},
        {RewardedVideoLaunchDelegate::HealthDialog, Health},
        {RewardedVideoLaunchDelegate::HappinessDialog, Happiness},
    };

    // The texts of one kind of choice.
    struct Look {
        const char* Title;
        const char* Message;
        bool SpeedUp = false;
    };
    static constexpr float PanelWidth = 340.0f;
    static constexpr float PanelHeight = 420.0f;

    static void Register(engine::Templates& templates);
    // The coins choice, for the coins video's own panel to build on.
    static void BuildCoinsPanel(engine::GameObject& root);
    // A choice panel, for the features whose choices show more (the pets' progress) to build on.
    static void BuildChoicePanel(engine::GameObject& root, const Look& look);
};

}  // namespace Ads
