#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "frame/UpdateDispatcher.h"

namespace MiniGames {

// Refreshes the screens when a mini-game's tutorial intro starts or ends, and when the guess-card
// stage starts, since the games' video start controls launch at once while a tutorial stage runs.
// Bound with the tutorial's handlers once the tutorial is there.
class UpdateVideoButtonTutorialHandler {
public:
    static constexpr std::array<std::string_view, 6> IntroStages{
        "TwoCardsCoinsIntro",  "TwoCardsTicketsIntro",  "TwoCardsIntro",
        "GuessCardCoinsIntro", "GuessCardTicketsIntro", "GuessCardStarsIntro"};
    static constexpr std::string_view StartStage = "GuessCard";

    explicit UpdateVideoButtonTutorialHandler(std::shared_ptr<ProjectUtils::UpdateDispatcher> dispatcher)
        : m_Dispatcher(std::move(dispatcher)) {}

    void OnStageStarted(std::string_view stage);
    void OnStageFinished();
    void OnStepFinished(std::string_view, std::string_view) {}
    void OnStageMarkedFinished(std::string_view) {}

private:
    std::shared_ptr<ProjectUtils::UpdateDispatcher> m_Dispatcher;
    bool m_IsIntroStage = false;
};

}  // namespace MiniGames
