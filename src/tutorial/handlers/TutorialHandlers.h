#pragma once

#include <memory>
#include <string_view>

#include "core/quit/IAppsFlyerReporter.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "frame/UpdateDispatcher.h"
#include "frame/session/IReporter.h"
#include "rewards/bonuses/daily/Progress.h"
#include "rewards/bonuses/daily/Scheduler.h"
#include "rewards/bonuses/timed/TimedBonus.h"
#include "rewards/seams/IMainTutorialGuard.h"
#include "shell/dialogs/IDialogPresenter.h"
#include "shell/tutorial/ITutorialHandler.h"

namespace Tutorial {

// A handler that hears only some of the events.
class TutorialHandlerBase : public ITutorialHandler {
public:
    void OnStageStarted(std::string_view) override {}
    void OnStepFinished(std::string_view, std::string_view) override {}
    void OnStageMarkedFinished(std::string_view) override {}
    void OnStageFinished() override {}
};

// A stage's messages stand on their own: the game's open dialog closes when a stage starts (one
// pushed beneath it comes back).
class DialogTutorialHandler final : public TutorialHandlerBase {
public:
    using Inject = di::Deps<di::Optional<GameView::IDialogPresenter>>;
    explicit DialogTutorialHandler(di::Optional<GameView::IDialogPresenter> presenter)
        : m_Presenter(std::move(presenter)) {}

    void OnStageStarted(std::string_view stage) override;

private:
    di::Optional<GameView::IDialogPresenter> m_Presenter;
};

// The attribution event of the end of the main tutorial.
class AppsFlyerTutorialReporter final : public TutorialHandlerBase {
public:
    static constexpr std::string_view CompletionEvent = "tutorial_completion";
    using Inject = di::Deps<di::Optional<Statistics::IAppsFlyerReporter>>;
    explicit AppsFlyerTutorialReporter(di::Optional<Statistics::IAppsFlyerReporter> reporter)
        : m_Reporter(std::move(reporter)) {}

    void OnStageMarkedFinished(std::string_view stage) override;

private:
    di::Optional<Statistics::IAppsFlyerReporter> m_Reporter;
};

// What opens with the end of the main tutorial: a fresh timed bonus period, the main tutorial's
// gate and a new daily ladder, so a new player's bonuses count from here.
class TutorialCompletionHandler final : public TutorialHandlerBase {
public:
    using Inject =
        di::Deps<di::Optional<TimedBonusSystem::TimedBonus>, di::Optional<RewardSystem::IMainTutorialGuard>,
                 di::Optional<DailyBonus::Progress>, di::Optional<DailyBonus::Scheduler>,
                 di::Optional<ProjectUtils::UpdateDispatcher>>;
    TutorialCompletionHandler(di::Optional<TimedBonusSystem::TimedBonus> timedBonus,
                              di::Optional<RewardSystem::IMainTutorialGuard> guard,
                              di::Optional<DailyBonus::Progress> dailyProgress,
                              di::Optional<DailyBonus::Scheduler> dailyScheduler,
                              di::Optional<ProjectUtils::UpdateDispatcher> dispatcher)
        : m_TimedBonus(std::move(timedBonus)),
          m_Guard(std::move(guard)),
          m_DailyProgress(std::move(dailyProgress)),
          m_DailyScheduler(std::move(dailyScheduler)),
          m_Dispatcher(std::move(dispatcher)) {}

    void OnStageMarkedFinished(std::string_view stage) override;

private:
    di::Optional<TimedBonusSystem::TimedBonus> m_TimedBonus;
    di::Optional<RewardSystem::IMainTutorialGuard> m_Guard;
    di::Optional<DailyBonus::Progress> m_DailyProgress;
    di::Optional<DailyBonus::Scheduler> m_DailyScheduler;
    di::Optional<ProjectUtils::UpdateDispatcher> m_Dispatcher;
};

// Every finished step as the analytics event "tutor_step"; this game does not bind it.
class StepsReporter final : public TutorialHandlerBase {
public:
    static constexpr std::string_view StepEvent = "tutor_step";
    static constexpr std::string_view StepParameter = "step";
    using Inject = di::Deps<di::Optional<Statistics::IReporter>>;
    explicit StepsReporter(di::Optional<Statistics::IReporter> reporter) : m_Reporter(std::move(reporter)) {}

    void OnStepFinished(std::string_view stage, std::string_view step) override;

private:
    di::Optional<Statistics::IReporter> m_Reporter;
};

}  // namespace Tutorial
