/*
 * Runs the card-guessing screen: it turns the state of the controller and deck into labels,
 * sprites and tweens, and passes button presses back. The installer picks the pieces that belong
 * to one game and hands them to the views, after which GuessCardPlayBehaviour coordinates them. A
 * round goes from StartGame to Select, where the controller settles the result at once, and then
 * to the DoPlay routine, which only presents it. While m_IsPlayingAnimation is set, new picks and
 * balance refreshes are turned away so that the labels do not give the result away early. Animated
 * views hold one sequence each and kill it before they start another.
 */
#include "minigames/guesscard/GuessCardScreen.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/GameObject.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/TweenManager.h"
#include "minigames/hub/GamesNames.h"
#include "rewards/animation/RewardAnimationStarsUpdateBlockBehaviour.h"
#include "shell/ads/RewardedVideoLaunchBehaviour.h"
#include "util/text/NamedArg.h"

namespace GuessCardMiniGame {

namespace {

// This and the setter below are passed to FadeTo as plain functions, and convert between the 0 to
// 255 alpha byte and the 0 to 1 range of the tween.
float DeckCardAlpha(const engine::widgets::Graphic& graphic) {
    return static_cast<float>(graphic.GetColour().A) / 255.0f;
}

void SetDeckCardAlpha(engine::widgets::Graphic& graphic, float alpha) {
    engine::Rgba colour = graphic.GetColour();
    // Clamping has to come before the cast: 1.2 would become 306 and wrap to 50 in a byte.
    // Rounding sends 0.5 to 128 where truncation would give 127.
    colour.A = static_cast<std::uint8_t>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255.0f));
    graphic.SetColour(colour);
}

}  // namespace

std::string_view CardsSpriteAtlas::SuitName(Suit suit) {
    switch (suit) {
        case Suit::Spades:
            return "Spades";
        case Suit::Hearts:
            return "Hearts";
        case Suit::Clubs:
            return "Clubs";
        case Suit::Diamonds:
            return "Diamonds";
    }
    // Reached only by a value outside the enum. With no default label above, a compiler can warn
    // when a new suit is left out.
    return "Spades";
}

std::string CardsSpriteAtlas::GetFace(const Card& card) const {
    // Sprite names count from 1 while ranks count from 0, so rank 0 of Hearts ends in Hearts1 and
    // rank 12 in Hearts13.
    return m_Folder + "/" + std::string(SuitName(card.CardSuit)) + std::to_string(card.Rank + 1);
}

// The names also serve as the last part of localization keys, such as GUI/Coins, so changing one
// here breaks the lookup in Print.
std::string_view RulesFormatter::CurrencyName(CurrencyType type) {
    switch (type) {
        case CurrencyType::Coins:
            return "Coins";
        case CurrencyType::Stars:
            return "Stars";
        case CurrencyType::Tickets:
            return "Tickets";
    }
    return "Coins";
}

// Builds the rules text from the game title and the currency of its first bet. An unknown game, a
// game without bets or a missing localization gives an empty string.
std::string RulesFormatter::Print(std::string_view gameName) const {
    const auto game =
        std::find_if(m_Controllers.begin(), m_Controllers.end(),
                     [gameName](const auto& controller) { return controller->GameName() == gameName; });
    // The end check must stay first, because the next condition dereferences the iterator.
    if (game == m_Controllers.end() || (*game)->GetBets().empty() || !m_Localization) {
        return {};
    }
    const auto title = m_Localization->Translate("GUI/" + std::string(gameName));
    const auto bets =
        m_Localization->Translate("GUI/" + std::string(CurrencyName((*game)->GetBets().front()->Type())));
    // Each missing translation has its own fallback: the title becomes the raw game name, the
    // currency becomes empty, and a missing pattern empties the whole text.
    return m_Localization
        ->Format("GUI/GuessCardRules", {TextUtils::NamedArg{"Game", title.value_or(std::string(gameName))},
                                        TextUtils::NamedArg{"Bets", bets.value_or(std::string())}})
        .value_or(std::string());
}

void GuessCardRulesFormatterBehaviour::SetGame(std::string gameName) {
    m_GameName = std::move(gameName);
    Refresh();
}

void GuessCardRulesFormatterBehaviour::Refresh() {
    // Nothing is drawn until the label, the formatter and a game name are all present, so calling
    // this too early does no harm.
    if (Label && m_Formatter && !m_GameName.empty()) {
        Label->SetText(m_Formatter->Print(m_GameName));
    }
}

// Undoes whatever an earlier animation left behind: TakeAway ends with the card shifted and
// transparent, and an interrupted turn can leave it partly narrowed. The kill comes first, since a
// running sequence would write over the values set here.
void GuessCardDeckBehaviour::CloseTopCard() {
    m_Animation.Kill();
    m_FaceShown = false;
    if (!CardImage) {
        return;
    }
    engine::RectTransform& rt = CardImage->GetGameObject().GetRectTransform();
    rt.SetAnchoredPosition({0.0f, 0.0f});
    rt.SetLocalScale({1.0f, 1.0f});
    CardImage->SetColour({0xFF, 0xFF, 0xFF, 0xFF});
    CardImage->SetSprite(m_Atlas ? m_Atlas->GetBack() : "Cards/Back");
    if (RankText) {
        RankText->SetText({});
    }
}

// Turns the card in two halves: the width shrinks to 0, the sprite is swapped while nothing can be
// seen, and the width grows back. It starts from a closed card, so it can be called straight after
// TakeAway.
void GuessCardDeckBehaviour::TurnOver(Card card) {
    CloseTopCard();
    if (!CardImage) {
        return;
    }
    engine::RectTransform& rt = CardImage->GetGameObject().GetRectTransform();
    auto& manager = engine::tween::TweenManager::For(GetGameObject().GetEngine());
    const std::string face = m_Atlas ? m_Atlas->GetFace(card) : std::string();
    m_Animation = manager.CreateSequence();
    m_Animation.Append(engine::tween::ScaleTo(rt, engine::Vector2{0.0f, 1.0f}, TurnOverDuration * 0.5f))
        .AppendCallback([this, face, card] {
            CardImage->SetSprite(face);
            m_FaceShown = true;
            if (RankText) {
                static constexpr const char* Ranks[] = {"A", "2", "3",  "4", "5", "6", "7",
                                                        "8", "9", "10", "J", "Q", "K"};
                // The table has 13 entries, from A at rank 0 to K at rank 12, and the check keeps
                // a larger rank from reading past its end.
                RankText->SetText(card.Rank < 13 ? Ranks[card.Rank] : "");
                RankText->SetColour(card.IsRed() ? engine::Rgba{0xE5, 0x39, 0x35, 0xFF}
                                                 : engine::Rgba{0x26, 0x32, 0x38, 0xFF});
            }
        })
        .Append(engine::tween::ScaleTo(rt, engine::Vector2{1.0f, 1.0f}, TurnOverDuration * 0.5f));
    m_Animation.SetLink(GetGameObject());
}

// Slides the card away with its face still showing. It stays transparent and out of place
// afterwards, until CloseTopCard brings it back.
void GuessCardDeckBehaviour::TakeAway() {
    m_Animation.Kill();
    if (!CardImage) {
        return;
    }
    engine::RectTransform& rt = CardImage->GetGameObject().GetRectTransform();
    rt.SetAnchoredPosition({0.0f, 0.0f});
    rt.SetLocalScale({1.0f, 1.0f});
    auto& manager = engine::tween::TweenManager::For(GetGameObject().GetEngine());
    m_Animation = manager.CreateSequence();
    auto* image = CardImage;
    m_Animation.Append(engine::tween::MoveAnchored(rt, TakeAwayOffset, TakeAwayDuration))
        .Join(engine::tween::FadeTo(*image, &DeckCardAlpha, &SetDeckCardAlpha, 0.0f, TakeAwayDuration));
    m_Animation.SetLink(GetGameObject());
}

void GuessCardDeckInfoBehaviour::UpdateView() {
    const auto show = [](engine::widgets::Text* label, std::string text) {
        if (label) {
            label->SetText(std::move(text));
        }
    };
    // Without a deck the labels are blanked, so no old numbers stay on the screen.
    if (!m_Deck) {
        show(Total, {});
        show(Red, {});
        show(Black, {});
        return;
    }
    const auto pair = [](std::int32_t taken, std::int32_t total) {
        // Shows taken cards against the full count, so 20 draws from a deck of 52 read 20/52.
        return std::to_string(taken) + "/" + std::to_string(total);
    };
    show(Total, pair(m_Deck->TakenCardsCount(), m_Deck->TotalCardsCount()));
    show(Red, pair(m_Deck->GetTakenCardsCount(Color::Red), m_Deck->GetTotalCardsCount(Color::Red)));
    show(Black, pair(m_Deck->GetTakenCardsCount(Color::Black), m_Deck->GetTotalCardsCount(Color::Black)));
}

// Shows the colour of the card now on top, so it has to be refreshed after each draw.
void GuessCardColorIndicatorBehaviour::UpdateView() {
    if (!Indicator || !m_Deck || !m_Dealer) {
        return;
    }
    Indicator->SetEnabled(m_Deck->HasCards());
    auto colour = Indicator->GetColour();
    // Drops to about half opacity once the dealer reports too many wins, a state in which it may
    // deal a card other than the one on top.
    colour.A = m_Dealer->IsWinsCountOverLimit() ? 0x80 : 0xFF;
    Indicator->SetColour(colour);
    // Top is asked for only when a card is there; with an empty deck the indicator is disabled
    // above and keeps its last sprite.
    if (m_Deck->HasCards()) {
        Indicator->SetSprite(m_Deck->Top().IsRed() ? RedSprite : BlackSprite);
    }
}

void GuessCardButtonsAnimationBehaviour::PlayAnimation(bool play) {
    // The panel update asks for the same state repeatedly, and without this check each call would
    // restart the pulse from the beginning.
    if (m_Playing == play) {
        return;
    }
    m_Playing = play;
    m_Animation.Kill();
    if (!play) {
        // A killed pulse can stop at any size between 1.0 and 1.1, so both targets are put back to
        // normal size.
        for (auto* target : {First, Second}) {
            if (target) {
                target->SetLocalScale({1.0f, 1.0f});
            }
        }
        return;
    }
    auto& manager = engine::tween::TweenManager::For(GetGameObject().GetEngine());
    m_Animation = manager.CreateSequence();
    for (auto* target : {First, Second}) {
        if (target) {
            // Everything is appended, so the first target grows and shrinks before the second
            // begins. With both present, one cycle lasts four times Duration.
            m_Animation
                .Append(engine::tween::ScaleTo(*target, 1.1f, Duration).SetEase(engine::tween::Ease::OutQuad))
                .Append(engine::tween::ScaleTo(*target, 1.0f, Duration).SetEase(engine::tween::Ease::InQuad));
        }
    }
    m_Animation.SetLoops(-1).SetLink(GetGameObject());
}

std::string GuessCardBetBehaviour::Print(const Amount& amount) const {
    if (const auto* coins = std::get_if<ProjectUtils::BigNumber>(&amount)) {
        // Without a formatter the number goes through a double, so 5 coins would read 5.000000.
        return m_Format ? m_Format->Format(TextUtils::FormatArg(*coins)) : std::to_string(coins->ToDouble());
    }
    // An amount that is not a BigNumber must be a 32-bit count, as std::get throws on any other
    // alternative.
    return std::to_string(std::get<std::uint32_t>(amount));
}

void GuessCardBetBehaviour::UpdateView() {
    if (Label) {
        Label->SetText(m_Bet ? Print(m_Bet->GetValue()) : std::string());
    }
}

// The label is not redrawn here. The change is announced through OnChanged, which lets the owner
// refresh the bet views and the reward figures together; the two methods below work the same way.
void GuessCardBetBehaviour::DecreaseBet() {
    if (m_Bet) {
        m_Bet->Decrease();
    }
    if (OnChanged) {
        OnChanged();
    }
}

void GuessCardBetBehaviour::IncreaseBet() {
    if (m_Bet) {
        m_Bet->Increase();
    }
    if (OnChanged) {
        OnChanged();
    }
}

void GuessCardBetBehaviour::MaximizeBet() {
    if (m_Bet) {
        m_Bet->Maximize();
    }
    if (OnChanged) {
        OnChanged();
    }
}

void GuessCardBetInfoBehaviour::UpdateView() {
    if (!m_Localization) {
        return;
    }
    const auto arg = [this](bool reward) {
        // Before a game has started, or without a bet, both labels show 0 instead of going blank.
        if (!m_Active || !m_Bet) {
            return TextUtils::FormatArg(0);
        }
        const Amount amount = reward ? m_Bet->GetReward() : m_Bet->GetValue();
        if (const auto* coins = std::get_if<ProjectUtils::BigNumber>(&amount)) {
            return TextUtils::FormatArg(*coins);
        }
        return TextUtils::FormatArg(std::get<std::uint32_t>(amount));
    };
    if (BetLabel) {
        BetLabel->SetText(m_Localization->Format(BetPattern, {arg(false)}).value_or(std::string()));
    }
    if (RewardLabel) {
        RewardLabel->SetText(m_Localization->Format(RewardPattern, {arg(true)}).value_or(std::string()));
    }
}

// Select sends refused picks here, and the hint about starting appears only while no game is
// running.
void GuessCardHintBehaviour::ShowHint() {
    if (m_Hints && m_Controller && !m_Controller->IsGameStarted()) {
        m_Hints->Show(std::string(StartHint), Source ? Source : &GetGameObject().GetRectTransform(), Location,
                      true);
    }
}

void GuessCardResourcesGuardBehaviour::Start() {
    if (!Launcher) {
        return;
    }
    // The first handler decides whether the launch may begin, and the second passes on only a
    // successful end, so OnActivated does not run after a failure.
    Launcher->SetActivationHandler([this] { return CheckActivation(); });
    Launcher->SetCompletionHandler([this](bool success) {
        if (success && OnActivated) {
            OnActivated();
        }
    });
}

bool GuessCardResourcesGuardBehaviour::CheckActivation() {
    if (m_Info && m_Info->IsCurrencyEnough()) {
        return true;
    }
    // Missing balance information counts as not enough: the launch is refused, but the hint is
    // shown only when the information exists.
    if (m_Info && m_Hints) {
        m_Hints->Show(NotAvailableHint, &GetGameObject().GetRectTransform(), GameView::PopUpHintLocation::Up,
                      true);
    }
    return false;
}

void GuessCardTopBarBehaviour::SetGameName(std::string name) {
    // The name is kept for OpenRulesDialog. Without it the dialog would receive an empty name, for
    // which the rules text is not drawn.
    m_GameName = std::move(name);
    if (Title && m_Localization) {
        Title->SetText(m_Localization->Translate("GUI/" + m_GameName).value_or(m_GameName));
    }
}

void GuessCardTopBarBehaviour::OpenRulesDialog() {
    if (!m_Dialogs) {
        return;
    }
    if (auto* rules = m_Dialogs->Open<GuessCardRulesFormatterBehaviour>(RulesDialog)) {
        rules->SetGame(m_GameName);
    }
}

// Pairs bets with their views by index. Either list of views may be shorter than the bets or
// contain gaps, and a bet without a view is simply not shown.
void GuessCardPlayBehaviour::Set(std::shared_ptr<Controller> controller) {
    m_Controller = std::move(controller);
    if (!m_Controller) {
        return;
    }
    const auto& bets = m_Controller->GetBets();
    for (std::size_t i = 0; i < bets.size(); ++i) {
        if (i < BetInfos.size() && BetInfos[i]) {
            BetInfos[i]->SetBet(bets[i]);
        }
        if (i < BetViews.size() && BetViews[i]) {
            BetViews[i]->SetBet(bets[i]);
        }
    }
    for (auto* view : BetViews) {
        if (view) {
            view->OnChanged = [this] {
                // A bet changed during the presentation is not drawn at once;
                // LaunchRewardAnimation refreshes all bets when the result may be seen.
                if (!m_IsPlayingAnimation) {
                    UpdateBets();
                }
            };
        }
    }
}

void GuessCardPlayBehaviour::Start() {
    m_Initiated = true;
    OnOpenGame();
}

void GuessCardPlayBehaviour::OnEnable() {
    // Keeps the screen from opening before Start has run. Start performs the first opening, and
    // each later enabling comes through here.
    if (m_Initiated) {
        OnOpenGame();
    }
}

// Clears the flag that DoPlay would otherwise clear at its end. If it stayed set, StartGame,
// Select and UpdateView would go on returning early when the screen is opened again.
void GuessCardPlayBehaviour::OnDisable() {
    if (!m_IsPlayingAnimation) {
        return;
    }
    // Left during the presentation: the balances show at once, without waiting for the flight.
    m_IsPlayingAnimation = false;
    for (engine::GameObject* root : GetGameObject().GetScene().GetRootObjects()) {
        if (auto* block =
                root->GetComponentInChildren<RewardSystem::RewardAnimationStarsUpdateBlockBehaviour>(true)) {
            block->Unblock();
        }
    }
    if (m_UpdateDispatcher) {
        // Posted after the blocks are lifted, so that the star display is free to take the new
        // balance.
        m_UpdateDispatcher->Post();
    }
}

void GuessCardPlayBehaviour::OnOpenGame() {
    if (!m_Controller) {
        return;
    }
    // The controller goes first because the views below read the state it leaves.
    m_Controller->OnOpenGame();
    if (DeckView) {
        DeckView->CloseTopCard();
    }
    if (DeckInfo) {
        DeckInfo->UpdateView();
    }
    UpdateBets();
    if (ColorIndicator) {
        ColorIndicator->UpdateView();
    }
    UpdateStartAndPlayPanel();
}

void GuessCardPlayBehaviour::StartGame() {
    if (!m_Controller || m_IsPlayingAnimation) {
        return;
    }
    m_Controller->StartGame();
    UpdateStartAndPlayPanel();
    UpdateBets();
}

void GuessCardPlayBehaviour::Select(Color color) {
    if (m_Controller && !m_IsPlayingAnimation && m_Controller->CouldSelectCard()) {
        // Set before the controller settles the round, so that a balance notice raised inside
        // Select is stopped by the guard in UpdateView. Set later, it could let the new balance
        // show before the card has turned.
        m_IsPlayingAnimation = true;
        StartRoutine(DoPlay(m_Controller->Select(color)));
    } else if (Hint) {
        Hint->ShowHint();
    }
}

// The two panels are always opposites, and a missing controller counts as not started.
void GuessCardPlayBehaviour::UpdateStartAndPlayPanel() {
    const bool started = m_Controller && m_Controller->IsGameStarted();
    if (StartPanel) {
        StartPanel->SetActive(!started);
    }
    if (PlayPanel) {
        PlayPanel->SetActive(started);
    }
    if (ButtonsAnimation) {
        ButtonsAnimation->PlayAnimation(started);
    }
}

void GuessCardPlayBehaviour::UpdateBets() {
    const bool started = m_Controller && m_Controller->IsGameStarted();
    for (auto* view : BetViews) {
        if (view) {
            view->UpdateView();
        }
    }
    for (auto* info : BetInfos) {
        if (info) {
            // The flag has to be passed before the redraw, since it decides between real amounts
            // and zeros.
            info->SetActive(started);
            info->UpdateView();
        }
    }
}

void GuessCardPlayBehaviour::UpdateView(bool) {
    if (m_IsPlayingAnimation || !m_Controller) {
        return;
    }
    // The controller takes in the new balance first, so that the bets drawn next already reflect
    // it.
    m_Controller->OnBalanceUpdated();
    UpdateBets();
}

// Shows the settled figures, then starts a flight for each currency that was won. After a loss
// there are no rewards, so only the labels and the balance update happen.
void GuessCardPlayBehaviour::LaunchRewardAnimation(const GameResult& result) {
    UpdateBets();
    if (m_UpdateDispatcher) {
        m_UpdateDispatcher->Post();
    }
    if (m_Launcher) {
        if (CoinsSource && result.GetReward(CurrencyType::Coins)) {
            // Coins pass a constant 1, as their reward is a BigNumber, while tickets and stars
            // pass the amount itself: a reward of 6 tickets launches with 6.0.
            m_Launcher->Launch(RewardSystem::AnimationName::Coins, CoinsSource, 1.0f);
        }
        if (TicketsSource) {
            if (const auto reward = result.GetReward(CurrencyType::Tickets)) {
                m_Launcher->Launch(RewardSystem::AnimationName::Tickets, TicketsSource,
                                   static_cast<float>(std::get<std::uint32_t>(*reward)));
            }
        }
        if (StarsSource) {
            if (const auto reward = result.GetReward(CurrencyType::Stars)) {
                m_Launcher->Launch(RewardSystem::AnimationName::Stars, StarsSource,
                                   static_cast<float>(std::get<std::uint32_t>(*reward)));
            }
        }
    }
}

// Presents a finished round step by step. The result is taken by value because the routine
// outlives the call in Select, and a reference would dangle after the first wait.
engine::Routine GuessCardPlayBehaviour::DoPlay(GameResult result) {
    if (ButtonsAnimation) {
        ButtonsAnimation->PlayAnimation(false);
    }
    if (DeckView) {
        DeckView->TurnOver(result.DealtCard);
        co_yield engine::WaitWhile{[this] { return DeckView->IsAnimating(); }};
    }
    if (DeckInfo) {
        // The deck already changed inside Select, so the counts wait for the turn to end; shown
        // sooner, they would reveal the colour.
        DeckInfo->UpdateView();
    }
    co_yield engine::WaitForSeconds{0.5f};
    LaunchRewardAnimation(result);
    // Without a launcher the condition is false at once and the routine goes on.
    co_yield engine::WaitWhile{[this] { return m_Launcher && m_Launcher->IsAnimating(); }};
    // The controller left the started state back in Select, but the start panel returns only now,
    // once the rewards have landed.
    UpdateStartAndPlayPanel();
    if (ColorIndicator) {
        // Top is already the next card at this point, which is why the indicator is not refreshed
        // while the dealt one is being shown.
        ColorIndicator->UpdateView();
    }
    if (DeckView) {
        DeckView->TakeAway();
        co_yield engine::WaitWhile{[this] { return DeckView->IsAnimating(); }};
    }
    // Cleared last, so no new round can begin while the old card is still sliding away.
    m_IsPlayingAnimation = false;
}

// Selects from each list the piece whose name matches this game and hands it to the views. It has
// to run before the Start of Play, because Set draws nothing and an opening without a controller
// returns at once.
void GuessCardInstallerBehaviour::Init(std::vector<std::shared_ptr<Controller>> controllers,
                                       std::vector<std::shared_ptr<GarbleDealer>> dealers,
                                       std::vector<std::shared_ptr<Deck>> decks,
                                       std::vector<std::shared_ptr<IBalanceInfo>> infos) {
    const std::string_view name = GetGameName();
    const auto find = [name](const auto& list) {
        const auto it = std::find_if(list.begin(), list.end(),
                                     [name](const auto& piece) { return piece->GameName() == name; });
        // A game missing from a list gives null, which the checks below or the receiving views
        // have to handle.
        return it == list.end() ? nullptr : *it;
    };
    const auto controller = find(controllers);
    const auto dealer = find(dealers);
    const auto deck = find(decks);
    const auto info = find(infos);
    if (Play && controller) {
        Play->Set(controller);
    }
    if (TopBar) {
        TopBar->SetGameName(std::string(name));
    }
    if (DeckInfo && deck) {
        DeckInfo->SetDeck(deck);
    }
    if (ColorIndicator && dealer && deck) {
        ColorIndicator->Set(dealer, deck);
    }
    if (Video) {
        Video->SetRewardedVideoRequest(Ads::RewardedVideoRequest{
            Game == GameType::Coins     ? Ads::RewardedVideoLocation::GuessCardCoins
            : Game == GameType::Tickets ? Ads::RewardedVideoLocation::GuessCardTickets
                                        : Ads::RewardedVideoLocation::GuessCardStars});
    }
    if (ResourcesGuard) {
        // The information may be null here; CheckActivation then refuses the launch.
        ResourcesGuard->SetBalanceInfo(info);
    }
    if (Hint) {
        Hint->SetController(controller);
    }
}

std::string_view GuessCardInstallerBehaviour::GetGameName() const {
    switch (Game) {
        case GameType::Stars:
            return MiniGames::GamesNames::GuessCardStars;
        case GameType::Tickets:
            return MiniGames::GamesNames::GuessCardTickets;
        // Coins leaves the switch to share the return below, which also serves any value outside
        // the enum.
        case GameType::Coins:
            break;
    }
    return MiniGames::GamesNames::GuessCardCoins;
}

}  // namespace GuessCardMiniGame
