#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/best/BestJobInfo.h"
#include "tutorial/items/CoreItemsInfo.h"
#include "tutorial/items/TutorialTimer.h"
#include "tutorial/stages/IScript.h"
#include "tutorial/stages/TutorialProgress.h"

namespace Tutorial {

// The money machine's introduction on the main screen, once the job is high enough.
class VizoradoIntroStageScript final : public IScript {
public:
    VizoradoIntroStageScript(std::shared_ptr<const CoreItemsInfo> itemsInfo, std::string requiredItemName,
                             std::shared_ptr<TutorialTimer> timer, float nextStageCooldown,
                             std::shared_ptr<const GameCore::BestJobInfo> jobState);

    bool IsReady() override;
    engine::Routine GetSteps(TutorialLayer& layer) override;

private:
    std::shared_ptr<const CoreItemsInfo> m_ItemsInfo;
    std::string m_RequiredItemName;
    std::shared_ptr<TutorialTimer> m_Timer;
    float m_NextStageCooldown;
    std::shared_ptr<const GameCore::BestJobInfo> m_JobState;
};

// After the intro's pause: the hand on the machine's button, until the machine's own lesson ran.
class VizoradoOpenSectionStageScript final : public IScript {
public:
    VizoradoOpenSectionStageScript(std::shared_ptr<const TutorialProgress> progress,
                                   std::shared_ptr<TutorialTimer> timer, std::string nextStage);

    bool IsReady() override;
    engine::Routine GetSteps(TutorialLayer& layer) override;

private:
    std::shared_ptr<const TutorialProgress> m_Progress;
    std::shared_ptr<TutorialTimer> m_Timer;
    std::string m_NextStage;
};

// Inside the machine's screen: five taps, the upgrade, three more taps.
class VizoradoStageScript final : public IScript {
public:
    static constexpr std::string_view Speaker = "CloseButton";
    static constexpr std::string_view TapMarker = "Tap";
    static constexpr std::string_view UpgradeMarker = "Upgrade";
    static constexpr int FirstTaps = 5;
    static constexpr int TapsAfterUpgrade = 3;

    bool IsReady() override { return true; }
    engine::Routine GetSteps(TutorialLayer& layer) override;
};

}  // namespace Tutorial
