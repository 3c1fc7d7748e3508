/*
 * Splits a guess-card layer into small view components over a shared game model, with
 * GuessCardPlayBehaviour leading a round. The inline Init() methods store injected services, and
 * the layer builder fills the public widget pointers, which are not owned here.
 * GuessCardInstallerBehaviour receives the model objects of the games as lists and is told by Game
 * which one its layer shows. Inline setters such as SetDeck(), SetBet() and SetActive() only store
 * their argument, so a view changes on screen no earlier than its next UpdateView(). Model objects
 * are held by shared_ptr, so several views can look at the same deck or bet.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/speedup/IPopUpHintManager.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/RectTransform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "frame/UpdateDispatcher.h"
#include "frame/objects/Injectable.h"
#include "minigames/guesscard/Controller.h"
#include "minigames/guesscard/Deck.h"
#include "minigames/guesscard/GarbleDealer.h"
#include "rewards/animation/AnimationLauncher.h"
#include "shell/dialogs/DialogManager.h"
#include "util/localization/Localization.h"
#include "util/text/IFormatContext.h"
#include "util/views/IUpdateComponent.h"

namespace Ads {
// A forward declaration is enough because this header only holds pointers to the class. Code that
// calls into it has to include its full header, as the layer builder does.
class RewardedVideoLaunchBehaviour;
}  // namespace Ads

namespace GuessCardMiniGame {

// The card pictures: "Cards/Back" and "Cards/<Suit><1 to 13>".
class CardsSpriteAtlas {
public:
    explicit CardsSpriteAtlas(std::string folder) : m_Folder(std::move(folder)) {}
    // With the folder "Cards" this gives "Cards/Back", the same picture name the layer builder
    // puts on the card at first.
    std::string GetBack() const { return m_Folder + "/Back"; }
    std::string GetFace(const Card& card) const;
    // The returned view does not own its text, so it must refer to storage that outlives the call,
    // such as a string literal.
    static std::string_view SuitName(Suit suit);

private:
    std::string m_Folder;
};

// The rules text of a game: its name and the currency of its bet.
class RulesFormatter {
public:
    using Inject =
        di::Deps<std::vector<std::shared_ptr<Controller>>, di::Optional<LocalizationUtils::Localization>>;
    // Takes the controllers of the games together, because Print() is given only a game name and
    // one formatter can then serve them all.
    RulesFormatter(std::vector<std::shared_ptr<Controller>> controllers,
                   di::Optional<LocalizationUtils::Localization> localization)
        : m_Controllers(std::move(controllers)), m_Localization(std::move(localization)) {}
    std::string Print(std::string_view gameName) const;
    static std::string_view CurrencyName(CurrencyType type);

private:
    std::vector<std::shared_ptr<Controller>> m_Controllers;
    di::Optional<LocalizationUtils::Localization> m_Localization;
};

// Puts the rules text of one game on Label. Init() only stores the formatter, because the dialog
// builder assigns Label after adding the component. The text is therefore drawn from Start()
// through Refresh().
class GuessCardRulesFormatterBehaviour final
    : public engine::Behaviour,
      public ProjectUtils::Injectable<GuessCardRulesFormatterBehaviour> {
public:
    using Inject = di::Deps<di::Optional<RulesFormatter>>;
    void Init(di::Optional<RulesFormatter> formatter) { m_Formatter = std::move(formatter); }
    engine::widgets::Text* Label = nullptr;
    // The game is chosen at run time: one rules dialog is registered for all three layers, so its
    // builder cannot know the name.
    void SetGame(std::string gameName);

protected:
    void Start() override { Refresh(); }

private:
    void Refresh();
    di::Optional<RulesFormatter> m_Formatter;
    std::string m_GameName;
};

// The deck with its top card face down; it turns the dealt card over and takes it away.
class GuessCardDeckBehaviour final : public engine::Behaviour,
                                     public ProjectUtils::Injectable<GuessCardDeckBehaviour> {
public:
    using Inject = di::Deps<di::Optional<CardsSpriteAtlas>>;
    void Init(di::Optional<CardsSpriteAtlas> atlas) { m_Atlas = std::move(atlas); }

    // The picture sits on a child object of the deck and the rank is a child of that picture's
    // object, so moving the card carries both along.
    engine::widgets::Image* CardImage = nullptr;
    engine::widgets::Text* RankText = nullptr;
    float TurnOverDuration = 0.4f;
    // An offset relative to the card and not a screen position, so it stays valid when the deck is
    // placed elsewhere in the layer.
    engine::Vector2 TakeAwayOffset{0.0f, 260.0f};
    float TakeAwayDuration = 0.4f;

    void CloseTopCard();
    // Each starts its animation; IsAnimating() holds until it ends.
    void TurnOver(Card card);
    void TakeAway();
    bool IsAnimating() const { return m_Animation.IsActive(); }
    bool IsFaceShown() const { return m_FaceShown; }

protected:
    // Stops the sequence with the object, so that it does not go on driving the card of a layer
    // that has been switched off.
    void OnDisable() override { m_Animation.Kill(); }

private:
    di::Optional<CardsSpriteAtlas> m_Atlas;
    engine::tween::Sequence m_Animation;
    // Starts false to agree with the builder, which gives the card its back picture. It is
    // separate from the animation state: a card can be at rest with either side up.
    bool m_FaceShown = false;
};

// Cards taken of the total, of the red ones and of the black ones.
class GuessCardDeckInfoBehaviour final : public engine::Behaviour {
public:
    engine::widgets::Text* Total = nullptr;
    engine::widgets::Text* Red = nullptr;
    engine::widgets::Text* Black = nullptr;
    // The deck is shared with the code that deals from it, so UpdateView() can read current counts
    // without being handed the deck again.
    void SetDeck(std::shared_ptr<Deck> deck) { m_Deck = std::move(deck); }
    void UpdateView();

private:
    std::shared_ptr<Deck> m_Deck;
};

// The colour of the next card, dimmed once a winning pick would be turned into a loss.
class GuessCardColorIndicatorBehaviour final : public engine::Behaviour {
public:
    engine::widgets::Image* Indicator = nullptr;
    std::string RedSprite = "guess_red";
    std::string BlackSprite = "guess_black";
    // Takes the dealer and the deck in one call so that both come from the same game. A pair from
    // two games would show the colour of one deck with the dimming of another.
    void Set(std::shared_ptr<GarbleDealer> dealer, std::shared_ptr<Deck> deck) {
        m_Dealer = std::move(dealer);
        m_Deck = std::move(deck);
    }
    void UpdateView();

private:
    std::shared_ptr<GarbleDealer> m_Dealer;
    std::shared_ptr<Deck> m_Deck;
};

// Pulses the red and the black button one after the other while a pick is awaited.
class GuessCardButtonsAnimationBehaviour final : public engine::Behaviour {
public:
    static constexpr float Duration = 0.2f;
    engine::RectTransform* First = nullptr;
    engine::RectTransform* Second = nullptr;
    void PlayAnimation(bool play);
    // Reports the flag kept by this class and not the state of the sequence.
    bool IsPlaying() const { return m_Playing; }

protected:
    // Goes through the ordinary stop so the sequence does not outlive the two buttons it animates.
    // In the layer they are children of the object that holds this component.
    void OnDestroy() override { PlayAnimation(false); }

private:
    engine::tween::Sequence m_Animation;
    bool m_Playing = false;
};

// The bet's amount with its minus, plus and maximum buttons.
class GuessCardBetBehaviour final : public engine::Behaviour,
                                    public ProjectUtils::Injectable<GuessCardBetBehaviour> {
public:
    using Inject = di::Deps<di::Optional<TextUtils::IFormatContext>>;
    void Init(di::Optional<TextUtils::IFormatContext> format) { m_Format = std::move(format); }
    engine::widgets::Text* Label = nullptr;
    // Empty until someone assigns it. Calling an empty std::function throws
    // std::bad_function_call, so a caller has to test it first.
    std::function<void()> OnChanged;
    void SetBet(std::shared_ptr<IBet> bet) { m_Bet = std::move(bet); }
    void DecreaseBet();
    void IncreaseBet();
    void MaximizeBet();
    void UpdateView();

private:
    std::string Print(const Amount& amount) const;
    di::Optional<TextUtils::IFormatContext> m_Format;
    std::shared_ptr<IBet> m_Bet;
};

// What the round stakes and what a win pays: 0 and 0 until a round is started.
class GuessCardBetInfoBehaviour final : public engine::Behaviour,
                                        public ProjectUtils::Injectable<GuessCardBetInfoBehaviour> {
public:
    using Inject = di::Deps<di::Optional<LocalizationUtils::Localization>>;
    void Init(di::Optional<LocalizationUtils::Localization> localization) {
        m_Localization = std::move(localization);
    }
    engine::widgets::Text* BetLabel = nullptr;
    // This and RewardPattern are text keys, not the text itself; the wording comes from the
    // injected localization.
    std::string BetPattern = "GUI/GuessCardBet";
    engine::widgets::Text* RewardLabel = nullptr;
    std::string RewardPattern = "GUI/GuessCardWin";
    void SetBet(std::shared_ptr<IBet> bet) { m_Bet = std::move(bet); }
    // Kept apart from the bet because a stake is set before the round starts. With a stake of 50
    // and no round running, the labels still read 0 and 0.
    void SetActive(bool active) { m_Active = active; }
    void UpdateView();

private:
    di::Optional<LocalizationUtils::Localization> m_Localization;
    std::shared_ptr<IBet> m_Bet;
    bool m_Active = false;
};

// Holds what the start hint needs: the text key, the game's controller and the rectangle it
// belongs to. The layer builder sets Source to the panel with the red and black buttons.
class GuessCardHintBehaviour final : public engine::Behaviour,
                                     public ProjectUtils::Injectable<GuessCardHintBehaviour> {
public:
    static constexpr std::string_view StartHint = "GUI/GuessCardStartHint";
    using Inject = di::Deps<di::Optional<GameView::IPopUpHintManager>>;
    void Init(di::Optional<GameView::IPopUpHintManager> hints) { m_Hints = std::move(hints); }
    engine::RectTransform* Source = nullptr;
    GameView::PopUpHintLocation Location = GameView::PopUpHintLocation::Up;
    void SetController(std::shared_ptr<Controller> controller) { m_Controller = std::move(controller); }
    void ShowHint();

private:
    di::Optional<GameView::IPopUpHintManager> m_Hints;
    std::shared_ptr<Controller> m_Controller;
};

// The start control's check: nothing to bet, no launch.
class GuessCardResourcesGuardBehaviour final
    : public engine::Behaviour,
      public ProjectUtils::Injectable<GuessCardResourcesGuardBehaviour> {
public:
    using Inject = di::Deps<di::Optional<GameView::IPopUpHintManager>>;
    void Init(di::Optional<GameView::IPopUpHintManager> hints) { m_Hints = std::move(hints); }
    Ads::RewardedVideoLaunchBehaviour* Launcher = nullptr;
    std::string NotAvailableHint = "GUI/GuessCardNotAvailable";
    // The layer sets this to GuessCardPlayBehaviour::StartGame(). It is the builder's only link
    // from the start button to a round, since that button gets no click listener of its own there.
    std::function<void()> OnActivated;
    void SetBalanceInfo(std::shared_ptr<IBalanceInfo> info) { m_Info = std::move(info); }
    bool CheckActivation();

protected:
    void Start() override;

private:
    di::Optional<GameView::IPopUpHintManager> m_Hints;
    std::shared_ptr<IBalanceInfo> m_Info;
};

// Carries the layer's title and opens the rules. It keeps the game name because the rules dialog
// is shared by the three layers and has to be told which game it describes.
class GuessCardTopBarBehaviour final : public engine::Behaviour,
                                       public ProjectUtils::Injectable<GuessCardTopBarBehaviour> {
public:
    // The same string is the name in GuessCardTemplates::Rules. They are two separate literals, so
    // a rename has to change both.
    static constexpr std::string_view RulesDialog = "GuessCardRules";
    using Inject =
        di::Deps<di::Optional<LocalizationUtils::Localization>, di::Optional<GameView::DialogManager>>;
    void Init(di::Optional<LocalizationUtils::Localization> localization,
              di::Optional<GameView::DialogManager> dialogs) {
        m_Localization = std::move(localization);
        m_Dialogs = std::move(dialogs);
    }
    engine::widgets::Text* Title = nullptr;
    void SetGameName(std::string name);
    void OpenRulesDialog();

private:
    di::Optional<LocalizationUtils::Localization> m_Localization;
    di::Optional<GameView::DialogManager> m_Dialogs;
    std::string m_GameName;
};

// A round on screen: the start, the pick, the flip, the settled balances, the flying reward and
// the card taken away.
class GuessCardPlayBehaviour final : public engine::Behaviour,
                                     public ProjectUtils::IUpdateComponent,
                                     public ProjectUtils::Injectable<GuessCardPlayBehaviour> {
public:
    using Inject =
        di::Deps<di::Optional<RewardSystem::AnimationLauncher>, di::Optional<ProjectUtils::UpdateDispatcher>>;
    void Init(di::Optional<RewardSystem::AnimationLauncher> launcher,
              di::Optional<ProjectUtils::UpdateDispatcher> dispatcher) {
        m_Launcher = std::move(launcher);
        m_UpdateDispatcher = std::move(dispatcher);
    }

    // PlayPanel may stay null: the layer builder sets only StartPanel, because its colour buttons
    // remain visible before a start.
    engine::GameObject* StartPanel = nullptr;
    engine::GameObject* PlayPanel = nullptr;
    GuessCardDeckBehaviour* DeckView = nullptr;
    GuessCardDeckInfoBehaviour* DeckInfo = nullptr;
    std::vector<GuessCardBetBehaviour*> BetViews;
    std::vector<GuessCardBetInfoBehaviour*> BetInfos;
    GuessCardColorIndicatorBehaviour* ColorIndicator = nullptr;
    GuessCardButtonsAnimationBehaviour* ButtonsAnimation = nullptr;
    GuessCardHintBehaviour* Hint = nullptr;
    // One starting point for the flying reward per currency. They may be the same rectangle, and
    // the layer builder points all three at the deck.
    engine::RectTransform* CoinsSource = nullptr;
    engine::RectTransform* StarsSource = nullptr;
    engine::RectTransform* TicketsSource = nullptr;

    void Set(std::shared_ptr<Controller> controller);
    void StartGame();
    void SelectRed() { Select(Color::Red); }
    void SelectBlack() { Select(Color::Black); }
    bool IsPresenting() const { return m_IsPlayingAnimation; }
    void UpdateView(bool animated) override;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Select(Color color);
    void OnOpenGame();
    void UpdateStartAndPlayPanel();
    void UpdateBets();
    // Takes the result by value because a routine can go on after the call that started it has
    // returned, when a reference to the caller's local would dangle. LaunchRewardAnimation() is an
    // ordinary call and can take a reference.
    engine::Routine DoPlay(GameResult result);
    void LaunchRewardAnimation(const GameResult& result);

    di::Optional<RewardSystem::AnimationLauncher> m_Launcher;
    di::Optional<ProjectUtils::UpdateDispatcher> m_UpdateDispatcher;
    std::shared_ptr<Controller> m_Controller;
    bool m_Initiated = false;
    bool m_IsPlayingAnimation = false;
};

// Hands a layer's pieces of its game to its components.
class GuessCardInstallerBehaviour final : public engine::Behaviour,
                                          public ProjectUtils::Injectable<GuessCardInstallerBehaviour> {
public:
    // The numbers are written out, so reordering the names leaves their values unchanged. Tickets
    // come before stars here.
    enum class GameType { Coins = 0, Tickets = 1, Stars = 2 };
    using Inject =
        di::Deps<std::vector<std::shared_ptr<Controller>>, std::vector<std::shared_ptr<GarbleDealer>>,
                 std::vector<std::shared_ptr<Deck>>, std::vector<std::shared_ptr<IBalanceInfo>>>;
    // The class has no field for these lists, so what it picks from them must be handed on during
    // this call. Game and the component pointers below therefore have to be set before it runs.
    void Init(std::vector<std::shared_ptr<Controller>> controllers,
              std::vector<std::shared_ptr<GarbleDealer>> dealers, std::vector<std::shared_ptr<Deck>> decks,
              std::vector<std::shared_ptr<IBalanceInfo>> infos);

    GameType Game = GameType::Coins;
    GuessCardPlayBehaviour* Play = nullptr;
    GuessCardTopBarBehaviour* TopBar = nullptr;
    GuessCardDeckInfoBehaviour* DeckInfo = nullptr;
    GuessCardColorIndicatorBehaviour* ColorIndicator = nullptr;
    Ads::RewardedVideoLaunchBehaviour* Video = nullptr;
    GuessCardResourcesGuardBehaviour* ResourcesGuard = nullptr;
    GuessCardHintBehaviour* Hint = nullptr;

    std::string_view GetGameName() const;
};

}  // namespace GuessCardMiniGame
