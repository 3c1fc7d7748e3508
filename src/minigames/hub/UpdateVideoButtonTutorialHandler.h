#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "di/Deps.h"
#include "frame/UpdateDispatcher.h"
#include "shell/tutorial/ITutorialHandler.h"

namespace MiniGames {

// Refreshes the screens when a mini-game's tutorial intro starts or ends, and when the guess-card
// stage starts, since the games' video start controls launch at once while a tutorial stage runs.
// The first of the tutorial's handlers.
class UpdateVideoButtonTutorialHandler final : public Tutorial::ITutorialHandler {
public:
    static constexpr std::array<std::string_view, 6> IntroStages{
        "TwoCardsCoinsIntro",  "TwoCardsTicketsIntro",  "TwoCardsIntro",
        "GuessCardCoinsIntro", "GuessCardTicketsIntro", "GuessCardStarsIntro"};
    static constexpr std::string_view StartStage = "GuessCard";

    using Inject = di::Deps<ProjectUtils::UpdateDispatcher>;
    explicit UpdateVideoButtonTutorialHandler(std::shared_ptr<ProjectUtils::UpdateDispatcher> dispatcher)
        : m_Dispatcher(std::move(dispatcher)) {}

    void OnStageStarted(std::string_view stage) override;
    void OnStageFinished() override;
    void OnStepFinished(std::string_view, std::string_view) override {}
    void OnStageMarkedFinished(std::string_view) override {}

private:
    std::shared_ptr<ProjectUtils::UpdateDispatcher> m_Dispatcher;
    bool m_IsIntroStage = false;
};

}  // namespace MiniGames
