#pragma once

#include <memory>
#include <optional>
#include <string>

#include "tutorial/items/ItemsTutorialController.h"
#include "tutorial/items/TutorialTimer.h"
#include "tutorial/stages/IScript.h"
#include "tutorial/stages/TutorialProgress.h"

namespace Tutorial {

// The steps of a new item's lessons: the intro, the way into the item's section, the section's
// messages and the tap that takes the item. Taking the item by any way passes its whole group.
class NewItemIntroStageScript final : public IScript {
public:
    // requiredJobName: none when the lesson needs no job.
    NewItemIntroStageScript(std::shared_ptr<ItemsTutorialController> controller, std::string itemName,
                            std::shared_ptr<TutorialTimer> timer, float nextStageCooldown,
                            std::optional<std::string> requiredJobName);

    bool IsReady() override;
    engine::Routine GetSteps(TutorialLayer& layer) override;

private:
    std::shared_ptr<ItemsTutorialController> m_Controller;
    std::string m_ItemName;
    std::shared_ptr<TutorialTimer> m_Timer;
    float m_NextStageCooldown;
    std::optional<std::string> m_RequiredJobName;
};

class NewItemOpenSectionStageScript final : public IScript {
public:
    // nextStage: the section-opened stage; once it is passed this one no longer starts.
    NewItemOpenSectionStageScript(std::shared_ptr<ItemsTutorialController> controller,
                                  std::shared_ptr<const TutorialProgress> progress,
                                  std::shared_ptr<TutorialTimer> timer, std::string itemName,
                                  std::string nextStage);

    bool IsReady() override;
    engine::Routine GetSteps(TutorialLayer& layer) override;

private:
    std::shared_ptr<ItemsTutorialController> m_Controller;
    std::shared_ptr<const TutorialProgress> m_Progress;
    std::shared_ptr<TutorialTimer> m_Timer;
    std::string m_ItemName;
    std::string m_NextStage;
};

class NewItemSectionOpenedStageScript final : public IScript {
public:
    static constexpr float NextStageCooldown = 15.0f;

    NewItemSectionOpenedStageScript(std::shared_ptr<ItemsTutorialController> controller, std::string itemName,
                                    std::shared_ptr<TutorialTimer> timer,
                                    float nextStageCooldown = NextStageCooldown);

    bool IsReady() override;
    engine::Routine GetSteps(TutorialLayer& layer) override;

private:
    std::shared_ptr<ItemsTutorialController> m_Controller;
    std::string m_ItemName;
    std::shared_ptr<TutorialTimer> m_Timer;
    float m_NextStageCooldown;
};

class NewItemOpenSectionAndActivateStageScript final : public IScript {
public:
    // The wait for the item's list to come up at the item before the tap is asked.
    static constexpr float ListOpenSeconds = 0.2f;

    NewItemOpenSectionAndActivateStageScript(std::shared_ptr<ItemsTutorialController> controller,
                                             std::shared_ptr<TutorialTimer> timer, std::string itemName);

    bool IsReady() override;
    engine::Routine GetSteps(TutorialLayer& layer) override;

private:
    std::shared_ptr<ItemsTutorialController> m_Controller;
    std::shared_ptr<TutorialTimer> m_Timer;
    std::string m_ItemName;
};

}  // namespace Tutorial
