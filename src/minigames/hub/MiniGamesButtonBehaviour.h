/*
 * Declares a hub button whose game is chosen by an enum value set with the screen. That value
 * leads through SettingsOf to the game's name, which is the key for the unlock state, the title
 * and the hint, and to the layer a press opens. The services come through Init, and the look is
 * refreshed through the IUpdateComponent interface.
 */
#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/widgets/Text.h"
#include "frame/objects/Injectable.h"
#include "minigames/hub/State.h"
#include "minigames/hub/UnlockMessageFormatter.h"
#include "shell/hints/PopUpHintManager.h"
#include "shell/scene/layers/GameLayer.h"
#include "shell/scene/layers/LayersManager.h"
#include "util/localization/Localization.h"
#include "util/views/IUpdateComponent.h"

namespace MiniGames {

// One game's button of the hub: the locked or the open look, and a tap that opens the game's layer
// or says in a hint what opens it.
class MiniGamesButtonBehaviour final : public engine::Behaviour,
                                       public ProjectUtils::IUpdateComponent,
                                       public ProjectUtils::Injectable<MiniGamesButtonBehaviour> {
public:
    // The numbers index the Settings table, so a new game needs a value here, a row at the same
    // position and a larger GamesCount.
    enum class MiniGame : int {
        Slots = 0,
        TwoCardsTickets = 1,
        TwoCardsStars = 2,
        TwoCardsCoins = 3,
        GuessCardCoins = 4,
        GuessCardTickets = 5,
        GuessCardStars = 6,
    };
    struct GameSettings {
        std::string_view Name;
        GameView::GameLayer Layer;
    };
    // A table with fewer rows than this still compiles, and the rest are filled with empty names.
    static constexpr std::size_t GamesCount = 7;
    // By MiniGame.
    static const std::array<GameSettings, GamesCount>& Settings();
    // The index is not checked, so the value must be one of the enumerators.
    static const GameSettings& SettingsOf(MiniGame game) {
        return Settings()[static_cast<std::size_t>(game)];
    }

    using Inject = di::Deps<di::Optional<GameView::LayersManager>, di::Optional<GameView::PopUpHintManager>,
                            di::Optional<UnlockMessageFormatter>,
                            di::Optional<LocalizationUtils::Localization>, di::Optional<State>>;
    void Init(di::Optional<GameView::LayersManager> layersManager,
              di::Optional<GameView::PopUpHintManager> hintManager,
              di::Optional<UnlockMessageFormatter> formatter,
              di::Optional<LocalizationUtils::Localization> localization, di::Optional<State> state);

    // Set with the screen; each object may be absent.
    MiniGame Game = MiniGame::Slots;
    // These are plain pointers that the button does not own; each is tested for null before use.
    engine::widgets::Text* Label = nullptr;
    engine::GameObject* LockedState = nullptr;
    engine::GameObject* UnlockedState = nullptr;

    // Without a state the game counts as locked.
    bool IsUnlocked() const { return m_State && m_State->IsUnlocked(SettingsOf(Game).Name); }
    void UpdateView(bool animated) override;
    // The button's press.
    void Activate();

protected:
    void Start() override;

private:
    std::shared_ptr<GameView::LayersManager> m_LayersManager;
    std::shared_ptr<GameView::PopUpHintManager> m_HintManager;
    std::shared_ptr<const UnlockMessageFormatter> m_Formatter;
    std::shared_ptr<const LocalizationUtils::Localization> m_Localization;
    // Const, because the button only reads what is unlocked; the unlocking is done elsewhere.
    std::shared_ptr<const State> m_State;
};

}  // namespace MiniGames
