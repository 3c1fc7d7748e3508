/*
 * Draws and animates the two-cards table and ties the screen's life to a CardsGame. CardDealerUI
 * keeps a row of places, builds a card in each when needed and passes turns, highlights, pulses
 * and the click lock on to them. A tap travels from the picture's button through the card to the
 * callback given to PutCards. TwoCardInitializer needs its parts before it is enabled; it then
 * creates the game once, starts it on each enable and finishes it on disable. Tweens and routines
 * carry the motion, and a new one replaces the earlier one of its kind.
 */
#include "minigames/twocards/TwoCardsScreen.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/GameObject.h"
#include "engine/tween/Shortcuts.h"
#include "engine/widgets/Button.h"
#include "frame/game/DevelopmentTools.h"
#include "util/ui/kit/ScreenKit.h"

namespace MiniGames::Cards::UI {

using CardsInfo = CardsAnimationInfo;

// Lays the card face down whatever it showed before, so a reused card starts the next deal hidden.
void UICard::SetSprites(std::string face, std::string back) {
    m_Face = std::move(face);
    m_Back = std::move(back);
    m_FaceShown = false;
    if (Picture) {
        Picture->SetSprite(m_Back);
    }
}

void UICard::SwitchSprite() {
    // The side flips even without a picture, so the card still knows which way up it lies.
    m_FaceShown = !m_FaceShown;
    if (Picture) {
        Picture->SetSprite(m_FaceShown ? m_Face : m_Back);
    }
    if (CheatText) {
        // The development tooltip tells what lies face down only.
        CheatText->GetGameObject().SetActive(!m_FaceShown && !CheatText->GetText().empty());
    }
}

void UICard::RotateCard(std::function<void()> onFinish) {
    // A card that is already turning or is inactive refuses the call, and onFinish is then not
    // called.
    if (m_Turning || !GetGameObject().IsActiveInHierarchy()) {
        return;
    }
    // Set before the routine starts, so a second call right after this one is refused.
    m_Turning = true;
    StartRoutine(Turn(std::move(onFinish)));
}

engine::Routine UICard::Turn(std::function<void()> onFinish) {
    // Scaling the picture alone leaves the card object's own scale to the shrink and pulse tweens.
    // Without a picture the card itself is scaled.
    engine::RectTransform& picture =
        Picture ? Picture->GetGameObject().GetRectTransform() : GetGameObject().GetRectTransform();
    // A flat card seen turning: its width follows the cosine of the angle, and its other side shows
    // from the middle of the turn on.
    for (int angle = 0; angle <= 180; angle += CardsInfo::TurnStep) {
        const float radians = static_cast<float>(angle) * 3.14159265f / 180.0f;
        const engine::Vector2 scale = picture.GetLocalScale();
        // The width runs from 1 down to 0 at 90 degrees and back to 1; at 60 and at 120 degrees it
        // is 0.5. The height is kept.
        picture.SetLocalScale({std::abs(std::cos(radians)), scale.Y});
        // The match is exact, so TurnStep has to divide 90: steps of 30 pass through 90, while
        // steps of 40 would jump from 80 to 120 and leave the old side showing.
        if (angle == 90) {
            SwitchSprite();
        }
        co_yield engine::WaitForSeconds{CardsInfo::TurnStepSeconds};
    }
    // Sets the full width outright, so that neither rounding nor the size of the last step leaves
    // the card narrow.
    picture.SetLocalScale({1.0f, picture.GetLocalScale().Y});
    // Cleared before onFinish, so that the callback can turn this same card again.
    m_Turning = false;
    if (onFinish) {
        onFinish();
    }
}

void UICard::ShowHighLightEffect() {
    if (!HighLight) {
        return;
    }
    HighLight->SetActive(true);
    // A hide still running would pull the same scale back towards zero.
    m_Glow.Kill();
    m_Glow = engine::tween::ScaleTo(HighLight->GetRectTransform(), CardsInfo::LargeHighLightScale,
                                    CardsInfo::HighLightDuration);
    m_Glow.SetDelay(0.5f);
}

void UICard::HideHighLightEffect() {
    if (!HighLight) {
        return;
    }
    m_Glow.Kill();
    // Shrinks the highlight to nothing but leaves its object active.
    m_Glow = engine::tween::ScaleTo(HighLight->GetRectTransform(), 0.0f, CardsInfo::HighLightDuration);
}

void UICard::ShrinkCard() {
    m_Size.Kill();
    m_Size = engine::tween::ScaleTo(GetGameObject().GetRectTransform(), CardsInfo::SmallCardScale,
                                    CardsInfo::CardDuration);
}

void UICard::ReturnCardToNormalSize() {
    // Shares m_Size with ShrinkCard, so of the two the later call wins.
    m_Size.Kill();
    m_Size = engine::tween::ScaleTo(GetGameObject().GetRectTransform(), 1.0f, CardsInfo::CardDuration);
}

void UICard::EnableCardPulse(bool on) {
    m_Pulse.Kill();
    engine::RectTransform& rt = GetGameObject().GetRectTransform();
    if (!on) {
        // Killing the tween leaves the scale wherever the pulse had brought it, so it is put back
        // at once.
        rt.SetLocalScale({1.0f, 1.0f});
        return;
    }
    m_Pulse = engine::tween::ScaleTo(rt, CardsInfo::PulseCardScale, CardsInfo::CardPulseDuration);
    // A loop count of -1 repeats without end, so the pulse runs until it is killed.
    m_Pulse.SetDelay(CardsInfo::CardPulseDuration).SetLoops(-1, engine::tween::LoopType::Yoyo);
}

void UICard::Tap() {
    // The flag is read at the moment of the tap, so AllowClicksOnCards takes effect at once on
    // cards already dealt.
    if (IsClickAvailable && OnClick) {
        OnClick();
    }
}

void UICard::OnDisable() {
    m_Pulse.Kill();
    m_Size.Kill();
    m_Glow.Kill();
    // A turn cut short here would otherwise leave the flag set, and RotateCard would refuse every
    // later turn.
    m_Turning = false;
}

#if LIFESIM_DEVELOPMENT_TOOLS
void CardCheatTooltipBehaviour::Show(std::string_view text) {
    if (Label) {
        Label->SetText(std::string(text));
        Label->GetGameObject().SetActive(!text.empty());
    }
}
#endif

// Adds to the places already there and then lays out the whole row again, since each position
// depends on how many places there are.
void CardDealerUI::CreatePanels(std::size_t count) {
    engine::GameObject& container = Container ? *Container : GetGameObject();
    for (std::size_t i = 0; i < count; ++i) {
        Place place;
        // Numbering goes on from the places present: with two of them, the next is Place2.
        place.Panel = container.CreateChild("Place" + std::to_string(m_Places.size()));
        engine::RectTransform& rt = place.Panel->GetRectTransform();
        rt.SetAnchorMin({0.5f, 0.5f});
        rt.SetAnchorMax({0.5f, 0.5f});
        rt.SetSizeDelta({CardWidth, CardHeight});
        m_Places.push_back(place);
    }
    LayOut();
}

void CardDealerUI::LayOut() {
    const float gap = 24.0f;
    // There is one gap fewer than there are cards. With a CardWidth of 100, two places span 2 *
    // 124 - 24 = 224 and sit at x = -62 and 62, centred on 0.
    const float total = static_cast<float>(m_Places.size()) * (CardWidth + gap) - gap;
    for (std::size_t i = 0; i < m_Places.size(); ++i) {
        const float x = -total / 2.0f + CardWidth / 2.0f + static_cast<float>(i) * (CardWidth + gap);
        m_Places[i].Panel->GetRectTransform().SetAnchoredPosition({x, 0.0f});
    }
}

namespace {

UICard* BuildTableCard(engine::GameObject& panel) {
    engine::GameObject* object = panel.CreateChild("Card");
    ScreenKit::Stretch(*object);
    auto* card = object->AddComponent<UICard>();
    engine::GameObject* glow = object->CreateChild("HighLight");
    ScreenKit::Stretch(*glow);
    // The highlight must not take taps meant for the picture's button.
    ScreenKit::Icon(*glow, "card_highlight")->SetRaycastTarget(false);
    // Starts at zero scale, so ShowHighLightEffect can grow it from nothing.
    glow->GetRectTransform().SetLocalScale({0.0f, 0.0f});
    card->HighLight = glow;
    engine::GameObject* picture = object->CreateChild("Picture");
    ScreenKit::Stretch(*picture);
    auto* button = ScreenKit::Button(*picture, "Cards/Back");
    card->Picture = picture->GetComponent<engine::widgets::Image>();
    // The button is a child of the card's object and is destroyed with it, so the captured pointer
    // lasts as long as the button does.
    button->OnClick.AddListener([card] { card->Tap(); });
#if LIFESIM_DEVELOPMENT_TOOLS
    auto* tooltip = object->AddComponent<CardCheatTooltipBehaviour>();
    tooltip->Label = ScreenKit::AddLabel(*object, "CheatText", {0.0f, 0.0f, 150.0f, 40.0f},
                                         ScreenKit::TextStyle{.Size = 24, .RaycastTarget = false}.Centred());
    tooltip->Label->GetGameObject().SetActive(false);
    card->CheatText = tooltip->Label;
#endif
    return card;
}

}  // namespace

void CardDealerUI::PutCards(const std::vector<CardInfo>& cards, std::function<void(std::int32_t)> onPick,
                            bool showCheatTooltip) {
    // Only the missing places are made: a table with two places that is dealt three cards gains
    // one.
    if (m_Places.size() < cards.size()) {
        CreatePanels(cards.size() - m_Places.size());
    }
    for (std::size_t i = 0; i < cards.size(); ++i) {
        Place& place = m_Places[i];
        // A card left from an earlier deal is kept and gets new sprites and a new click handler
        // below.
        if (!place.Card) {
            place.Card = BuildTableCard(*place.Panel);
        }
        place.CardNumber = cards[i].CardNumber;
        place.Card->SetSprites(cards[i].Type.FaceOfCard, cards[i].Type.BackOfCard);
        // The number is copied because the cards vector may be gone by the time of a tap. onPick
        // must hold a function, as it is called without a test.
        place.Card->OnClick = [onPick, number = cards[i].CardNumber] { onPick(number); };
#if LIFESIM_DEVELOPMENT_TOOLS
        if (auto* tooltip = place.Card->GetGameObject().GetComponent<CardCheatTooltipBehaviour>()) {
            tooltip->Show(showCheatTooltip ? CardActionName(cards[i].Type.Action) : std::string_view());
        }
#endif
    }
}

void CardDealerUI::HideCardFaces(std::function<void()> callback) {
    for (std::size_t i = 0; i < m_Places.size(); ++i) {
        UICard* card = m_Places[i].Card;
        if (!card) {
            continue;
        }
        card->HideHighLightEffect();
        card->ReturnCardToNormalSize();
        // Only the last place carries the callback, so that it runs once and not once per card. It
        // runs at the end of that card's turn, or at once if that card already lies face down.
        const bool last = i + 1 == m_Places.size();
        if (card->IsFaceShown()) {
            card->RotateCard(last ? callback : nullptr);
        } else if (last && callback) {
            callback();
        }
    }
}

void CardDealerUI::AllowClicksOnCards(bool value) {
    for (Place& place : m_Places) {
        if (place.Card) {
            place.Card->IsClickAvailable = value;
        }
    }
}

engine::Routine CardDealerUI::Pulse() {
    for (std::size_t i = 0; i < m_Places.size(); ++i) {
        // The first card pulses without a wait. The interval is in milliseconds, so 500 would mean
        // half a second between neighbours.
        if (i > 0) {
            co_yield engine::WaitForSeconds{static_cast<float>(CardsInfo::IntervalBetweenCardPulses) /
                                            1000.0f};
        }
        if (m_Places[i].Card) {
            m_Places[i].Card->EnableCardPulse(true);
        }
    }
}

void CardDealerUI::ActivatePulseAnimation(bool isActive) {
    // A stagger still under way would otherwise go on starting pulses after they were switched
    // off.
    StopRoutine(m_PulseRoutine);
    if (!isActive) {
        for (Place& place : m_Places) {
            if (place.Card) {
                place.Card->EnableCardPulse(false);
            }
        }
        return;
    }
    // An inactive table starts no pulse and does not remember the request.
    if (GetGameObject().IsActiveInHierarchy()) {
        m_PulseRoutine = StartRoutine(Pulse());
    }
}

void CardDealerUI::PickCard(std::int32_t cardNumber, bool showHighlight, std::function<void()> callback) {
    for (Place& place : m_Places) {
        if (!place.Card) {
            continue;
        }
        if (place.CardNumber == cardNumber) {
            // The callback is moved into the matching card, so card numbers have to be unique
            // among the places; a second match would receive an empty one.
            place.Card->RotateCard(std::move(callback));
            if (showHighlight) {
                place.Card->ShowHighLightEffect();
            }
        } else {
            place.Card->ShrinkCard();
        }
    }
}

void CardDealerUI::RotateAllCards() {
    for (Place& place : m_Places) {
        if (place.Card) {
            place.Card->RotateCard(nullptr);
        }
    }
}

void CardDealerUI::SwapCards(std::int32_t first, std::int32_t second) {
    const auto count = static_cast<std::int32_t>(m_Places.size());
    // The arguments are indices into the places, not card numbers. An index out of range, or the
    // same one twice, changes nothing.
    if (first < 0 || second < 0 || first >= count || second >= count || first == second) {
        return;
    }
    auto& a = m_Places[static_cast<std::size_t>(first)].Panel->GetRectTransform();
    auto& b = m_Places[static_cast<std::size_t>(second)].Panel->GetRectTransform();
    const engine::Vector2 position = a.GetAnchoredPosition();
    // Only the positions on screen are exchanged. m_Places keeps its order, so index 0 still means
    // the same panel and card after the swap.
    a.SetAnchoredPosition(b.GetAnchoredPosition());
    b.SetAnchoredPosition(position);
}

void CardDealerUI::RemoveCards() {
    StopRoutine(m_PulseRoutine);
    for (Place& place : m_Places) {
        if (place.Card) {
            place.Card->GetGameObject().Destroy();
            // The panel stays, and the null pointer tells PutCards to build a new card in it.
            place.Card = nullptr;
        }
    }
}

void CardDealerUI::RemovePanels() {
    for (Place& place : m_Places) {
        // A card is a child of its panel and goes with it, so it needs no removal of its own.
        place.Panel->Destroy();
    }
    m_Places.clear();
}

void CardsGameUI::Start() {
    if (StartControl) {
        StartControl->SetCompletionHandler([this](bool success) { OnRewardedVideoActivated(success); });
    }
}

void CardsGameUI::SetMaxLevel(std::int32_t level) {
    m_MaxLevel = level;
    ChangeLevelText();
}

void CardsGameUI::SetLevel(std::int32_t level) {
    m_CurrentLevel = level;
    ChangeLevelText();
}

void CardsGameUI::ChangeLevelText() {
    if (LevelText) {
        // Both setters come through here, so they can be called in either order; level 2 with a
        // maximum of 5 reads "2/5".
        LevelText->SetText(std::to_string(m_CurrentLevel) + '/' + std::to_string(m_MaxLevel));
    }
}

void CardsGameUI::SetStateButton(ButtonState state) {
    if (StartPanel) {
        StartPanel->SetActive(state == ButtonState::Start || state == ButtonState::Again);
    }
    // In other states the labels keep their last setting. Both must be present, since exactly one
    // of them is to be shown.
    if (StartLabel && AgainLabel && (state == ButtonState::Start || state == ButtonState::Again)) {
        StartLabel->SetActive(state == ButtonState::Start);
        AgainLabel->SetActive(state == ButtonState::Again);
    }
}

// Has to run before OnEnable, which does nothing while the data, the dispatcher or the generator
// is missing.
void TwoCardInitializer::SetParts(std::shared_ptr<IRewardProcessor> processor,
                                  std::shared_ptr<CardsData> data,
                                  std::shared_ptr<CardsEventsDispatcher> dispatcher,
                                  std::shared_ptr<ProjectUtils::IRandom> random,
                                  di::Optional<ProjectUtils::GameState> gameState) {
    m_Processor = std::move(processor);
    m_Data = std::move(data);
    m_Dispatcher = std::move(dispatcher);
    m_Random = std::move(random);
    m_GameState = std::move(gameState);
}

bool TwoCardInitializer::ShowCheatTooltips() const {
#if LIFESIM_DEVELOPMENT_TOOLS
    // All three conditions must hold; an absent GameState counts as off.
    return EnableCheatCondition && m_GameState && m_GameState->DevelopmentMode;
#else
    return false;
#endif
}

void TwoCardInitializer::OnEnable() {
    if (!m_Data || !m_Dispatcher || !m_Random) {
        return;
    }
    // The game is created on the first enable and reused on later ones, so parts set afterwards do
    // not reach it.
    if (!m_Game) {
        m_Game = CardsGame::Create({std::string(GameName()), m_Data, GameUI, Rules, DealerUI, PackCards,
                                    m_Processor, m_Dispatcher, m_Random, this});
    }
    m_Game->Start(ShowCheatTooltips());
    if (Hints) {
        Hints->SetData(m_Data);
    }
}

void TwoCardInitializer::OnDisable() {
    if (m_Game) {
        m_Game->Finish();
    }
}

void TwoCardInitializer::FinishGame() {
    if (m_Game) {
        m_Game->Finish();
    }
}

engine::Routine TwoCardInitializer::Wait(std::int32_t milliseconds, std::function<void()> callback) {
    co_yield engine::WaitForSeconds{static_cast<float>(milliseconds) / 1000.0f};
    // Forgets this routine before the callback runs. The callback may call Schedule, whose Cancel
    // would otherwise stop the very routine that is running it.
    m_Wait = {};
    callback();
}

void TwoCardInitializer::Schedule(std::int32_t milliseconds, std::function<void()> callback) {
    // One wait exists at a time: a new request replaces the pending one, whose callback is then
    // not called.
    Cancel();
    // On an inactive object the callback is dropped, not run at once.
    if (GetGameObject().IsActiveInHierarchy()) {
        m_Wait = StartRoutine(Wait(milliseconds, std::move(callback)));
    }
}

void TwoCardInitializer::Cancel() {
    StopRoutine(m_Wait);
    m_Wait = {};
}

void TwoCardsRewardPanelBehaviour::UpdateView(bool) {
    if (!m_Provider) {
        return;
    }
    // Asked anew on each update, so the label follows the current income and booster. This only
    // describes the reward and grants nothing.
    const auto reward = m_Provider->GetReward(Game);
    if (BoosterIndicator) {
        BoosterIndicator->SetActive(reward.IsBoosted);
    }
    if (Label && m_Formatter && reward.Reward) {
        Label->SetText(m_Formatter->Print(*reward.Reward));
    }
}

}  // namespace MiniGames::Cards::UI
