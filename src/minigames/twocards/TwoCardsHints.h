#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Text.h"
#include "frame/objects/Injectable.h"
#include "minigames/twocards/CardsEventsDispatcher.h"
#include "minigames/twocards/CardsModel.h"
#include "minigames/twocards/TwoCardsRewards.h"
#include "util/localization/Localization.h"
#include "util/localization/LocalizedText.h"

namespace MiniGames::Cards::UI {

// The hands that invite a pick: shown half a second after a paid game starts or comes back, hidden
// while a picked card turns, back 3 s after a winning card for the next round's pick, and gone
// when the game ends or the layer closes.
class TwoCardsHintsBehaviour final : public engine::Behaviour,
                                     public ProjectUtils::Injectable<TwoCardsHintsBehaviour> {
public:
    static constexpr float ShowDelay = 0.5f;
    static constexpr float NextRoundDelay = 3.0f;

    using Inject = di::Deps<di::Optional<CardsEventsDispatcher>>;
    void Init(di::Optional<CardsEventsDispatcher> dispatcher) { m_Dispatcher = std::move(dispatcher); }

    // Set with the screen: the first child of each swings up towards its card while shown.
    std::vector<engine::GameObject*> Hints;
    float SwingDistance = 12.0f;

    // The game's data, from the game's starter.
    void SetData(std::shared_ptr<const CardsData> data);
    void ShowHints(bool visible);

    void OnGameStarted();
    void OnCardOpened(bool success);
    void OnGameFinished();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    class Relay;

    void ShowAfter(float seconds);
    void CancelWaits();
    engine::Routine ShowLater(float seconds);
    bool IsPaid() const { return m_Data && m_Data->IsAdWatched; }

    std::shared_ptr<CardsEventsDispatcher> m_Dispatcher;
    std::shared_ptr<const CardsData> m_Data;
    std::shared_ptr<Relay> m_Relay;
    engine::RoutineHandle m_Wait;
    std::vector<engine::tween::Tween> m_Swings;
};

// The coins game's prize as the calculator gives it, without the booster, each time it shows.
class TwoCardsCoinsRewardLabelBehaviour final
    : public engine::Behaviour,
      public ProjectUtils::Injectable<TwoCardsCoinsRewardLabelBehaviour> {
public:
    using Inject = di::Deps<di::Optional<LocalizationUtils::Localization>,
                            di::Optional<TwoCardIntegration::CoinsRewardCalculator>>;
    void Init(di::Optional<LocalizationUtils::Localization> localization,
              di::Optional<TwoCardIntegration::CoinsRewardCalculator> calculator) {
        m_Localization = std::move(localization);
        m_Calculator = std::move(calculator);
    }

    // Set with the screen.
    engine::widgets::Text* Label = nullptr;
    LocalizationUtils::LocalizedText TextFormat;

protected:
    void OnEnable() override;

private:
    std::shared_ptr<const LocalizationUtils::Localization> m_Localization;
    std::shared_ptr<const TwoCardIntegration::CoinsRewardCalculator> m_Calculator;
};

}  // namespace MiniGames::Cards::UI
