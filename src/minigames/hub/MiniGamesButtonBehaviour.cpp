/*
 * Drives one game's button from a table that ties each game to its name and its layer. Init stores
 * the services, Start sets the title and the first look, UpdateView follows the unlock state, and
 * Activate opens the layer or shows a hint. Any service may be missing, and the step that needs it
 * is then skipped.
 */
#include "minigames/hub/MiniGamesButtonBehaviour.h"

#include "minigames/hub/GamesNames.h"

namespace MiniGames {

using GameView::GameLayer;

const std::array<MiniGamesButtonBehaviour::GameSettings, MiniGamesButtonBehaviour::GamesCount>&
MiniGamesButtonBehaviour::Settings() {
    // A row's position is its MiniGame value, so rows must not be reordered: TwoCardsCoins is 3
    // and stands fourth.
    static constexpr std::array<GameSettings, GamesCount> Table{{
        {GamesNames::Slots, GameLayer::Slots},
        {GamesNames::TwoCardsTickets, GameLayer::TicketsTwoCards},
        {GamesNames::TwoCardsStars, GameLayer::StarsTwoCards},
        {GamesNames::TwoCardsCoins, GameLayer::CoinsTwoCards},
        {GamesNames::GuessCardCoins, GameLayer::CoinsGuessCard},
        {GamesNames::GuessCardTickets, GameLayer::TicketsGuessCard},
        {GamesNames::GuessCardStars, GameLayer::StarsGuessCard},
    }};
    return Table;
}

void MiniGamesButtonBehaviour::Init(di::Optional<GameView::LayersManager> layersManager,
                                    di::Optional<GameView::PopUpHintManager> hintManager,
                                    di::Optional<UnlockMessageFormatter> formatter,
                                    di::Optional<LocalizationUtils::Localization> localization,
                                    di::Optional<State> state) {
    m_LayersManager = std::move(layersManager);
    m_HintManager = std::move(hintManager);
    m_Formatter = std::move(formatter);
    m_Localization = std::move(localization);
    m_State = std::move(state);
}

void MiniGamesButtonBehaviour::Start() {
    if (Label && m_Localization) {
        // Without a translation the label keeps the text it already has.
        if (auto title = m_Localization->Translate(UnlockMessageFormatter::TitleKey(SettingsOf(Game).Name))) {
            Label->SetText(*title);
        }
    }
    UpdateView(false);
}

void MiniGamesButtonBehaviour::UpdateView(bool) {
    const bool unlocked = IsUnlocked();
    // SetActive is called only on a change. For an open game, a LockedState that is still active
    // equals unlocked (true == true) and is switched off.
    if (LockedState && LockedState->IsActiveSelf() == unlocked) {
        LockedState->SetActive(!unlocked);
    }
    if (UnlockedState && UnlockedState->IsActiveSelf() != unlocked) {
        UnlockedState->SetActive(unlocked);
    }
}

void MiniGamesButtonBehaviour::Activate() {
    const GameSettings& settings = SettingsOf(Game);
    if (IsUnlocked()) {
        if (m_LayersManager) {
            m_LayersManager->OpenLocation(settings.Layer);
        }
        // An open game never falls through to the hint, even when there is no layers manager.
        return;
    }
    if (m_HintManager && m_Formatter) {
        m_HintManager->Show(m_Formatter->GetMessage(settings.Name), &GetGameObject().GetRectTransform(),
                            GameView::PopUpHintLocation::Center, true);
    }
}

}  // namespace MiniGames
