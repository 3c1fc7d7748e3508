/*
 * Declares two tutorial hints, each as a pair: launch info that says when the hint is ready, and a
 * sequence that says what the hand points at. The pair is tied together only by the hint's name,
 * which the launch info returns and under which the sequence has to be registered. Both launch
 * infos read their state through const pointers, so asking them changes nothing in the lesson.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "di/Deps.h"
#include "tutorial/hints/HintsLaunchManager.h"
#include "tutorial/hints/HintsNames.h"
#include "tutorial/hints/HintsSequence.h"
#include "tutorial/items/ItemsTutorialController.h"
#include "tutorial/items/TutorialTimer.h"
#include "tutorial/stages/TutorialProgress.h"

namespace Tutorial {

// While a lesson waits for its item and the player hesitates, the hand shows where it is.
class ItemTutorialHintLaunchInfo final : public IHintLaunchInfo {
public:
    using Inject = di::Deps<ItemsTutorialController, TutorialTimer>;
    ItemTutorialHintLaunchInfo(std::shared_ptr<const ItemsTutorialController> controller,
                               std::shared_ptr<const TutorialTimer> timer);

    std::string GetHintName() const override { return std::string(HintsNames::ItemTutorial); }
    // No wait of its own, whatever the argument: the timer asked in IsReady sets the pace.
    float GetCooldown(std::uint32_t) const override { return 0.0f; }
    bool IsReady() const override;
    // Nothing is recorded when a showing ends, so the hint can come back as soon as IsReady holds
    // again.
    void OnFinish(bool) override {}

private:
    std::shared_ptr<const ItemsTutorialController> m_Controller;
    std::shared_ptr<const TutorialTimer> m_Timer;
};

// The taught item's section first, then the item in it.
class ItemTutorialHintSequence final : public HintsSequenceBase {
public:
    // Seconds between the end of the step on the section and the lookup of the item's marker.
    static constexpr float PauseBetweenSeconds = 0.2f;

    using Inject = di::Deps<TargetsPool, ItemsTutorialController>;
    ItemTutorialHintSequence(std::shared_ptr<TargetsPool> targetsPool,
                             std::shared_ptr<const ItemsTutorialController> controller);

protected:
    engine::Routine GetSteps() override;

private:
    // Gives the two marker names, the category and the item, which are read as the steps run and
    // not at construction.
    std::shared_ptr<const ItemsTutorialController> m_Controller;
};

// Between the money machine's intro and its lesson, an idle player is shown its button.
class VizoradoTutorialHintLaunchInfo final : public IHintLaunchInfo {
public:
    // Stage names as TutorialProgress knows them. They must match the names under which the stages
    // are passed, or the hint's window never opens or never closes.
    static constexpr std::string_view StartStage = "VizoradoIntro";
    static constexpr std::string_view EndStage = "Vizorado";

    using Inject = di::Deps<TutorialProgress, TutorialTimer>;
    VizoradoTutorialHintLaunchInfo(std::shared_ptr<const TutorialProgress> progress,
                                   std::shared_ptr<const TutorialTimer> timer);

    std::string GetHintName() const override { return std::string(HintsNames::VizoradoTutorial); }
    float GetCooldown(std::uint32_t) const override { return 0.0f; }
    bool IsReady() const override;
    void OnFinish(bool) override {}

private:
    std::shared_ptr<const TutorialProgress> m_Progress;
    std::shared_ptr<const TutorialTimer> m_Timer;
};

// A single step without a timeout: it lasts until the marked control is tapped or goes away.
class VizoradoTutorialHintSequence final : public HintsSequenceBase {
public:
    // Looked up in the targets pool. It has the same text as EndStage above but names a control,
    // so the two can change independently.
    static constexpr std::string_view Marker = "Vizorado";

    using Inject = di::Deps<TargetsPool>;
    explicit VizoradoTutorialHintSequence(std::shared_ptr<TargetsPool> targetsPool);

protected:
    engine::Routine GetSteps() override;
};

}  // namespace Tutorial
