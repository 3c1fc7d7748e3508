/*
 * Leads the player to a mini game and through its start. MiniGamesStageScript holds the shared
 * route: a tap on the hub button, a scroll to the game's entry and a tap on it, then the
 * OnStageFinished hook. Derived intros add a condition to IsReady or use the hook to arrange a win
 * in the next game. The other two scripts begin at the game's start button.
 */
#include "tutorial/scripts/MiniGameStageScripts.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/widgets/ScrollRect.h"
#include "tutorial/overlay/TutorialLayer.h"
#include "values/Assert.h"

namespace Tutorial {

namespace {

// Highlight and hand on the marker, the tap reaching its button, then both cleared.
engine::Routine MiniGameButtonTap(TutorialLayer& layer, std::string marker) {
    // marker is taken by value, so the coroutine owns its text across the wait.
    layer.Highlight(marker);
    layer.ShowPointer(marker);
    co_yield layer.WaitUserInteraction(marker, true);
    layer.HidePointer();
    layer.ClearHighlights();
}

engine::widgets::ScrollRect* EnclosingScrollRect(const engine::GameObject& object) {
    // The search starts at the parent, so a ScrollRect on the object itself does not count. The
    // nearest one above wins, and null means the target is not in a list.
    for (engine::GameObject* parent = object.GetParent(); parent; parent = parent->GetParent()) {
        if (auto* scroll = parent->GetComponent<engine::widgets::ScrollRect>()) {
            return scroll;
        }
    }
    return nullptr;
}

}  // namespace

MiniGamesStageScript::MiniGamesStageScript(std::shared_ptr<const MiniGames::State> state,
                                           std::string gameName)
    : m_State(std::move(state)), m_GameName(std::move(gameName)) {
    DebugUtils::Assert::IsNotNull(m_State);
    DebugUtils::Assert::IsNotEmpty(m_GameName);
}

bool MiniGamesStageScript::IsReady() {
    return m_State->IsUnlocked(m_GameName);
}

void MiniGamesStageScript::ScrollTo(engine::widgets::Selectable& target) {
    engine::widgets::ScrollRect* scroll = EnclosingScrollRect(target.GetGameObject());
    if (!scroll || !scroll->GetContent()) {
        return;
    }
    float middle = 0.0f;
    for (const engine::Vector2& corner : scroll->GetContent()->GetWorldCorners()) {
        // A quarter of each corner adds up to the mean height: corners at 0, 0, 400 and 400 give
        // 200.
        middle += corner.Y / 4.0f;
    }
    const float targetY = target.GetRectTransform().GetWorldCorners()[0].Y;
    // Only the two ends of the list are used. With the middle at 200, a target at 250 gives 1 and
    // one at 200 or below gives 0.
    scroll->SetVerticalNormalizedPosition(targetY > middle ? 1.0f : 0.0f);
}

engine::Routine MiniGamesStageScript::GetSteps(TutorialLayer& layer) {
    layer.ShowBlackout();
    co_yield MiniGameButtonTap(layer, MiniGamesMarker);
    // The hub's list is laid out by the end of the frame.
    co_yield engine::EndOfFrame{};
    // Without a target the scroll is left out, but the tap below is still waited for by marker.
    if (engine::widgets::Selectable* target = layer.GetInteractableTarget(m_GameName)) {
        ScrollTo(*target);
    }
    co_yield MiniGameButtonTap(layer, m_GameName);
    layer.ReportStageFinished();
    // Runs after the stage is reported, so a derived class arranges its win only once the player
    // has tapped the game.
    OnStageFinished();
}

SlotsIntroStageScript::SlotsIntroStageScript(std::shared_ptr<const MiniGames::State> state,
                                             std::shared_ptr<const ProjectUtils::GameState> gameState)
    : MiniGamesStageScript(std::move(state), SlotsGame), m_GameState(std::move(gameState)) {
    DebugUtils::Assert::IsNotNull(m_GameState);
}

bool SlotsIntroStageScript::IsReady() {
    return MiniGamesStageScript::IsReady() && !m_GameState->ShowTutorial;
}

TwoCardsIntroStageScript::TwoCardsIntroStageScript(std::shared_ptr<const MiniGames::State> state,
                                                   std::string gameName,
                                                   std::shared_ptr<MiniGames::Cards::CardsData> cardsData)
    : MiniGamesStageScript(std::move(state), std::move(gameName)), m_CardsData(std::move(cardsData)) {
    DebugUtils::Assert::IsNotNull(m_CardsData);
}

void TwoCardsIntroStageScript::OnStageFinished() {
    m_CardsData->IsNextGameWinning = true;
}

GuessCardIntroStageScript::GuessCardIntroStageScript(std::shared_ptr<const MiniGames::State> state,
                                                     std::string gameName,
                                                     std::shared_ptr<GuessCardMiniGame::GarbleDealer> dealer)
    : MiniGamesStageScript(std::move(state), std::move(gameName)), m_Dealer(std::move(dealer)) {}

void GuessCardIntroStageScript::OnStageFinished() {
    // The dealer may be null, as the constructor does not assert it; the stage then ends without
    // an arranged win.
    if (m_Dealer) {
        m_Dealer->WinInNextGame();
    }
}

engine::Routine TwoCardsEndStageScript::GetSteps(TutorialLayer& layer) {
    layer.Highlight(StartMarker);
    layer.ShowPointer(StartMarker);
    co_yield layer.WaitUserInteraction(StartMarker, true);
    layer.ReportStageFinished();
    layer.HideAll();
}

engine::Routine GuessCardScript::GetSteps(TutorialLayer& layer) {
    layer.ShowBlackout();
    layer.Highlight(StartMarker);
    layer.ShowPointer(StartMarker);
    co_yield layer.WaitUserInteraction(StartMarker, true);
    layer.ClearHighlights();
    layer.HidePointer();
    // Reported before the messages, so the stage is passed by the tap on the start button even if
    // the player leaves during the dialog.
    layer.ReportStageFinished();
    for (int i = 0; i < StepsCount; ++i) {
        co_yield layer.ShowDialogAndWait(std::string(DialogName));
    }
    // The last panel stays until the run ends.
}

}  // namespace Tutorial
