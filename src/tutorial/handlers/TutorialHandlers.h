#pragma once

#include <memory>
#include <string_view>

#include "core/quit/IAppsFlyerReporter.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "frame/UpdateDispatcher.h"
#include "frame/session/IReporter.h"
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

// What opens with the end of the main tutorial. The special bonus, the store's tutorial guard and
// the daily bonus take part once they exist; until then the screens are refreshed.
class TutorialCompletionHandler final : public TutorialHandlerBase {
public:
    using Inject = di::Deps<di::Optional<ProjectUtils::UpdateDispatcher>>;
    explicit TutorialCompletionHandler(di::Optional<ProjectUtils::UpdateDispatcher> dispatcher)
        : m_Dispatcher(std::move(dispatcher)) {}

    void OnStageMarkedFinished(std::string_view stage) override;

private:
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
