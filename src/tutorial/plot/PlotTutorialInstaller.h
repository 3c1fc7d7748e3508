#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/CharacterState.h"
#include "di/Deps.h"
#include "di/IInstaller.h"
#include "tutorial/plot/PlotStory.h"
#include "tutorial/stages/TutorialEventsDispatcher.h"
#include "tutorial/stages/TutorialProgress.h"

namespace Tutorial {

// The intro story for the whole application: the player's model, what the story tells the
// tutorial, its texts' arguments and its scene.
class PlotTutorialInstaller final : public di::IInstaller {
public:
    // The story counts as this stage of the tutorial; no stage list holds it.
    static constexpr std::string_view StageName = "Intro";
    static constexpr std::string_view StartStep = "tutor_intro_start";
    static constexpr std::string_view EndStep = "tutor_intro_end";

    void InstallBindings(di::Container& container) override;

    class CharacterModelInfo final : public Plot::ICharacterModelInfo {
    public:
        using Inject = di::Deps<GameView::CharacterState>;
        explicit CharacterModelInfo(std::shared_ptr<const GameView::CharacterState> state)
            : m_CharacterState(std::move(state)) {}
        std::string GetModel() const override { return m_CharacterState->Model; }

    private:
        std::shared_ptr<const GameView::CharacterState> m_CharacterState;
    };

    // The story's start and end as steps of the stage "Intro", which it marks passed.
    class PlotTutorialProgress final : public Plot::ITutorialProgress {
    public:
        using Inject = di::Deps<TutorialProgress, TutorialEventsDispatcher>;
        PlotTutorialProgress(std::shared_ptr<TutorialProgress> progress,
                             std::shared_ptr<TutorialEventsDispatcher> dispatcher)
            : m_TutorialProgress(std::move(progress)), m_EventsDispatcher(std::move(dispatcher)) {}

        void OnStartTutorial() override;
        void OnStepPassed() override {}
        void OnFinishTutorial() override;
        void OnSkipTutorial() override { MarkFinished(); }

    private:
        void MarkFinished();

        std::shared_ptr<TutorialProgress> m_TutorialProgress;
        std::shared_ptr<TutorialEventsDispatcher> m_EventsDispatcher;
    };
};

}  // namespace Tutorial
