/*
 * Puts the two-cards game on screen: cards that turn, glow and pulse, the table that holds them,
 * the level text with its start panel, and the component that ties these views to a CardsGame. A
 * rewarded video that ends in success runs the stored start action. The table and the level text
 * are reached through view interfaces, and a pick comes back as a number through the callback
 * handed over with the cards. The initializer doubles as the game's timer. The four kinds at the
 * end share all of this and differ in the name they pass down.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/pointer/IPointerClickHandler.h"
#include "frame/game/DevelopmentTools.h"
#include "frame/game/GameState.h"
#include "frame/objects/Injectable.h"
#include "minigames/twocards/CardsEventsDispatcher.h"
#include "minigames/twocards/CardsGame.h"
#include "minigames/twocards/TwoCardsHints.h"
#include "minigames/twocards/TwoCardsRewards.h"
#include "rewards/texts/RewardFormatter.h"
#include "shell/ads/RewardedVideoLaunchBehaviour.h"
#include "util/localization/Localization.h"
#include "util/random/IRandom.h"
#include "util/views/IUpdateComponent.h"

namespace MiniGames::Cards::UI {

struct CardsAnimationInfo {
    static constexpr float SmallCardScale = 0.8f;
    static constexpr float PulseCardScale = 1.1f;
    static constexpr float LargeHighLightScale = 1.8f;
    static constexpr float CardDuration = 1.0f;
    static constexpr float CardPulseDuration = 0.5f;
    static constexpr float HighLightDuration = 1.2f;
    static constexpr int IntervalBetweenCardPulses = 500;
    // A turn: 37 steps of 5 degrees, one every 0.01 s.
    static constexpr int TurnStep = 5;
    // 37 steps of 0.01 s make a turn last about 0.37 s. A smaller TurnStep needs more steps, so
    // the turn gets longer unless this value shrinks with it.
    static constexpr float TurnStepSeconds = 0.01f;
};

// One card: its picture turns over in a quick spin and shows its other side from the middle on.
class UICard final : public engine::Behaviour {
public:
    engine::widgets::Image* Picture = nullptr;
    engine::GameObject* HighLight = nullptr;
    // Only in a development build.
    engine::widgets::Text* CheatText = nullptr;
    // Separate from OnClick, so taps can be switched off and on again while the handler stays in
    // place.
    bool IsClickAvailable = true;
    std::function<void()> OnClick;

    // Both names are kept in the card, because the picture changes in the middle of a turn, long
    // after this call has returned.
    void SetSprites(std::string face, std::string back);
    bool IsFaceShown() const { return m_FaceShown; }
    bool IsTurning() const { return m_Turning; }
    // A card that is already turning ignores the request.
    void RotateCard(std::function<void()> onFinish);
    void ShowHighLightEffect();
    void HideHighLightEffect();
    void ShrinkCard();
    void ReturnCardToNormalSize();
    void EnableCardPulse(bool on);
    // Read from the tween itself, so no separate flag can fall out of step with the animation.
    bool IsPulsing() const { return m_Pulse.IsActive(); }
    void Tap();

protected:
    void OnDisable() override;

private:
    engine::Routine Turn(std::function<void()> onFinish);
    void SwitchSprite();

    std::string m_Face;
    std::string m_Back;
    bool m_FaceShown = false;
    bool m_Turning = false;
    engine::tween::Tween m_Pulse;
    engine::tween::Tween m_Size;
    engine::tween::Tween m_Glow;
};

#if LIFESIM_DEVELOPMENT_TOOLS
// Counts the taps on it; met from the tenth on. A tester's secret switch that nothing reads yet.
class CheatCondition final : public engine::Behaviour, public engine::widgets::IPointerClickHandler {
public:
    static constexpr int ClicksToMeet = 10;

    void OnPointerClick(const engine::widgets::PointerEventData&) override { ++m_Clicks; }
    bool IsConditionMet() const { return m_Clicks >= ClicksToMeet; }

private:
    // Starts at zero for each new component and has no reset, so a condition once met stays met
    // while the component lives.
    int m_Clicks = 0;
};

// A development build names what lies face down ("Win" or "Lose"), when the game asks for it.
class CardCheatTooltipBehaviour final : public engine::Behaviour {
public:
    engine::widgets::Text* Label = nullptr;
    void Show(std::string_view text);
};
#endif

// The cards on the table, one place each, side by side.
class CardDealerUI final : public engine::Behaviour, public ICardDealerView {
public:
    engine::GameObject* Container = nullptr;
    // The layer builder also reads CardWidth to place the hint hands. Set another width before the
    // hints are built, or the hands keep the old positions.
    float CardWidth = 150.0f;
    float CardHeight = 220.0f;

    // onPick runs later, when a card is picked, so whatever it captures has to live as long as the
    // cards lie on the table.
    void PutCards(const std::vector<CardInfo>& cards, std::function<void(std::int32_t)> onPick,
                  bool showCheatTooltip) override;
    // Counts places, not cards: a place whose Card pointer is still null already makes this true.
    bool HasCards() const override { return !m_Places.empty(); }
    void HideCardFaces(std::function<void()> callback) override;
    void AllowClicksOnCards(bool value) override;
    void ActivatePulseAnimation(bool isActive) override;
    void PickCard(std::int32_t cardNumber, bool showHighlight, std::function<void()> callback) override;
    void RotateAllCards() override;
    void SwapCards(std::int32_t first, std::int32_t second) override;
    void RemoveCards() override;
    void RemovePanels() override;

    struct Place {
        engine::GameObject* Panel = nullptr;
        UICard* Card = nullptr;
        std::int32_t CardNumber = -1;
    };
    // Gives the live list, not a copy. Dealing or removing cards can change it, so hold no
    // reference to an element across such calls.
    const std::vector<Place>& Places() const { return m_Places; }

private:
    void CreatePanels(std::size_t count);
    void LayOut();
    engine::Routine Pulse();

    std::vector<Place> m_Places;
    engine::RoutineHandle m_PulseRoutine;
};

// The level text and the start panel with the rewarded-video start.
class CardsGameUI final : public engine::Behaviour, public ICardsGameView {
public:
    engine::widgets::Text* LevelText = nullptr;
    engine::GameObject* StartPanel = nullptr;
    Ads::RewardedVideoLaunchBehaviour* StartControl = nullptr;
    // The start label before a first game, the again label after a lost one.
    engine::GameObject* StartLabel = nullptr;
    engine::GameObject* AgainLabel = nullptr;

    void SetButtonAction(std::function<void()> action) override { m_Action = std::move(action); }
    void InvokeStartAction() {
        // Calling an empty std::function throws std::bad_function_call; with this test a start
        // before SetButtonAction simply does nothing.
        if (m_Action) {
            m_Action();
        }
    }
    void SetMaxLevel(std::int32_t level) override;
    void SetLevel(std::int32_t level) override;
    void SetStateButton(ButtonState state) override;
    // On false nothing runs and the stored action stays in place, so a later video that succeeds
    // can still start the game.
    void OnRewardedVideoActivated(bool success) {
        if (success) {
            InvokeStartAction();
        }
    }

protected:
    void Start() override;

private:
    void ChangeLevelText();

    std::function<void()> m_Action;
    std::int32_t m_MaxLevel = 0;
    std::int32_t m_CurrentLevel = 0;
};

// Puts a game together when its layer opens and ends it when the layer closes; the kinds only name
// the game, so that each gets its own data and reward.
class TwoCardInitializer : public engine::Behaviour, public ICardsTimer {
public:
    CardsGameUI* GameUI = nullptr;
    CardDealerUI* DealerUI = nullptr;
    // Told the game's data when the game comes up.
    TwoCardsHintsBehaviour* Hints = nullptr;
    // The layer builder fills in the rules, the pack and the view pointers after adding the
    // component. A game put together earlier would get an empty pack and null views.
    GameRules Rules;
    std::vector<PackCard> PackCards;
    bool EnableCheatCondition = false;

    std::string_view GameName() const { return m_GameName; }
    void FinishGame();
    bool ShowCheatTooltips() const;
    const std::shared_ptr<CardsGame>& Game() const { return m_Game; }

    // One handle is kept for waiting, so the timer serves one delay at a time and Cancel needs no
    // argument to say which.
    void Schedule(std::int32_t milliseconds, std::function<void()> callback) override;
    void Cancel() override;

protected:
    // The name is stored as a view, not copied, so its text has to outlive the component. The
    // literals in TwoCardsGameNames do.
    explicit TwoCardInitializer(std::string_view gameName) : m_GameName(gameName) {}
    void SetParts(std::shared_ptr<IRewardProcessor> processor, std::shared_ptr<CardsData> data,
                  std::shared_ptr<CardsEventsDispatcher> dispatcher,
                  std::shared_ptr<ProjectUtils::IRandom> random,
                  di::Optional<ProjectUtils::GameState> gameState);
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Wait(std::int32_t milliseconds, std::function<void()> callback);

    std::string_view m_GameName;
    std::shared_ptr<IRewardProcessor> m_Processor;
    std::shared_ptr<CardsData> m_Data;
    std::shared_ptr<CardsEventsDispatcher> m_Dispatcher;
    std::shared_ptr<ProjectUtils::IRandom> m_Random;
    di::Optional<ProjectUtils::GameState> m_GameState;
    std::shared_ptr<CardsGame> m_Game;
    engine::RoutineHandle m_Wait;
};

// Joins the shared logic to injection, which wants the concrete type: TSelf gives each kind its
// own Injectable base, while the work stays in TwoCardInitializer. Name is a reference because
// std::string_view has private members and so can't be a template parameter by value.
template <class TSelf, const std::string_view& Name>
class TwoCardInitializerOf : public TwoCardInitializer, public ProjectUtils::Injectable<TSelf> {
public:
    TwoCardInitializerOf() : TwoCardInitializer(Name) {}
    using Inject = di::Deps<IRewardProcessor, CardsData, CardsEventsDispatcher, ProjectUtils::IRandom,
                            di::Optional<ProjectUtils::GameState>>;
    void Init(std::shared_ptr<IRewardProcessor> processor, std::shared_ptr<CardsData> data,
              std::shared_ptr<CardsEventsDispatcher> dispatcher,
              std::shared_ptr<ProjectUtils::IRandom> random,
              di::Optional<ProjectUtils::GameState> gameState) {
        SetParts(std::move(processor), std::move(data), std::move(dispatcher), std::move(random),
                 std::move(gameState));
    }
};

// Static members have static storage, so they can bind to the reference parameter of
// TwoCardInitializerOf. A string literal written there directly would not compile.
struct TwoCardsGameNames {
    static constexpr std::string_view Coins = "TwoCardsCoins";
    static constexpr std::string_view Tickets = "TwoCardsTickets";
    static constexpr std::string_view Stars = "TwoCardsStars";
    static constexpr std::string_view Car = "TwoCardsCar";
};

// Passing itself as TSelf makes each kind a distinct type for injection. A further kind needs a
// name above, a class here and a branch in AddInitializerFor.
class TwoCardCoinsInitializer final
    : public TwoCardInitializerOf<TwoCardCoinsInitializer, TwoCardsGameNames::Coins> {};
class TwoCardTicketsInitializer final
    : public TwoCardInitializerOf<TwoCardTicketsInitializer, TwoCardsGameNames::Tickets> {};
class TwoCardStarsInitializer final
    : public TwoCardInitializerOf<TwoCardStarsInitializer, TwoCardsGameNames::Stars> {};
class TwoCardCarInitializer final
    : public TwoCardInitializerOf<TwoCardCarInitializer, TwoCardsGameNames::Car> {};

// The reward a game pays, with the booster's badge while "TwoCardsX10" runs.
class TwoCardsRewardPanelBehaviour final : public engine::Behaviour,
                                           public ProjectUtils::IUpdateComponent,
                                           public ProjectUtils::Injectable<TwoCardsRewardPanelBehaviour> {
public:
    using Inject = di::Deps<di::Optional<TwoCardIntegration::IRewardProvider>,
                            di::Optional<RewardSystem::RewardFormatter>>;
    void Init(di::Optional<TwoCardIntegration::IRewardProvider> provider,
              di::Optional<RewardSystem::RewardFormatter> formatter) {
        m_Provider = std::move(provider);
        m_Formatter = std::move(formatter);
    }

    std::string Game;
    engine::widgets::Text* Label = nullptr;
    engine::GameObject* BoosterIndicator = nullptr;

    void UpdateView(bool animated) override;

protected:
    // Refreshes without animation on coming into view, so a reward or booster that changed while
    // the panel was hidden shows at once.
    void OnEnable() override { UpdateView(false); }

private:
    di::Optional<TwoCardIntegration::IRewardProvider> m_Provider;
    di::Optional<RewardSystem::RewardFormatter> m_Formatter;
};

}  // namespace MiniGames::Cards::UI
