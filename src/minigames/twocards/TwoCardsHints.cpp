/*
 * Shows and hides the hint hands from two sources: the game's events and the paid flag in its
 * shared data. Events come through a Relay registered while the behaviour is enabled; the flag
 * covers a paid game that was already running when the layer opened. Both lead to ShowAfter, which
 * keeps at most one pending wait, and ShowHints then switches the hands and their swings. The
 * prize label is separate and writes its text when enabled.
 */
#include "minigames/twocards/TwoCardsHints.h"

#include "engine/routine/Instruction.h"
#include "engine/tween/Shortcuts.h"
#include "util/localization/LocalizedTextExtension.h"
#include "util/text/FormatArg.h"

namespace MiniGames::Cards::UI {

// The dispatcher keeps its handlers; this one only points back at the screen while it is shown.
class TwoCardsHintsBehaviour::Relay final : public ICardsEventsHandler {
public:
    explicit Relay(TwoCardsHintsBehaviour* owner) : m_Owner(owner) {}
    // After this, events that still reach the relay do nothing, even if someone else holds a
    // shared pointer to it.
    void Detach() { m_Owner = nullptr; }

    void OnGameStarted(std::string_view) override {
        if (m_Owner) {
            m_Owner->OnGameStarted();
        }
    }
    void OnCardOpened(std::string_view, std::uint32_t, bool success) override {
        if (m_Owner) {
            m_Owner->OnCardOpened(success);
        }
    }
    void OnGameFinished(std::string_view, bool) override {
        if (m_Owner) {
            m_Owner->OnGameFinished();
        }
    }

private:
    TwoCardsHintsBehaviour* m_Owner;
};

// Data may arrive after OnEnable, which then found nothing paid, so the wait is started here. On
// an inactive object the data is just stored and OnEnable picks it up.
void TwoCardsHintsBehaviour::SetData(std::shared_ptr<const CardsData> data) {
    m_Data = std::move(data);
    if (GetGameObject().IsActiveInHierarchy() && IsPaid()) {
        CancelWaits();
        ShowAfter(ShowDelay);
    }
}

void TwoCardsHintsBehaviour::OnEnable() {
    if (m_Dispatcher) {
        m_Relay = std::make_shared<Relay>(this);
        m_Dispatcher->AddHandler(m_Relay);
    }
    if (IsPaid()) {
        ShowAfter(ShowDelay);
    }
}

void TwoCardsHintsBehaviour::OnDisable() {
    if (m_Relay) {
        m_Relay->Detach();
        if (m_Dispatcher) {
            m_Dispatcher->RemoveHandler(m_Relay.get());
        }
        m_Relay.reset();
    }
    CancelWaits();
    ShowHints(false);
}

void TwoCardsHintsBehaviour::OnDestroy() {
    // The swings loop without end and move the hands' transforms, so they must not outlive them.
    for (auto& swing : m_Swings) {
        swing.Kill();
    }
    m_Swings.clear();
}

void TwoCardsHintsBehaviour::OnGameStarted() {
    ShowAfter(ShowDelay);
}

void TwoCardsHintsBehaviour::OnCardOpened(bool success) {
    CancelWaits();
    ShowHints(false);
    // Starts the wait whichever round was won; after the last one OnGameFinished cancels it or
    // hides what it showed.
    if (success) {
        ShowAfter(NextRoundDelay);
    }
}

void TwoCardsHintsBehaviour::OnGameFinished() {
    CancelWaits();
    ShowHints(false);
}

void TwoCardsHintsBehaviour::ShowAfter(float seconds) {
    CancelWaits();
    // An inactive object starts no routine; OnEnable checks again for a paid game.
    if (GetGameObject().IsActiveInHierarchy()) {
        m_Wait = StartRoutine(ShowLater(seconds));
    }
}

void TwoCardsHintsBehaviour::CancelWaits() {
    if (m_Wait.IsRunning()) {
        StopRoutine(m_Wait);
    }
    m_Wait = {};
}

engine::Routine TwoCardsHintsBehaviour::ShowLater(float seconds) {
    co_yield engine::WaitForSeconds{seconds};
    // The wait is over, so the handle is cleared before showing; a later CancelWaits then has no
    // routine to stop.
    m_Wait = {};
    ShowHints(true);
}

void TwoCardsHintsBehaviour::ShowHints(bool visible) {
    // Old swings go first, or a second call with true would leave two endless tweens pulling at
    // one hand.
    for (auto& swing : m_Swings) {
        swing.Kill();
    }
    m_Swings.clear();
    for (engine::GameObject* hint : Hints) {
        if (!hint) {
            continue;
        }
        hint->SetActive(visible);
        // A hint without a child is still shown, just without a swing.
        if (visible && hint->GetChildCount() > 0) {
            engine::RectTransform& hand = hint->GetChild(0)->GetRectTransform();
            // Each showing starts from the low end: with a distance of 12 the hand goes from -12
            // to 0 in 0.4 s and back in another 0.4 s.
            hand.SetAnchoredPosition({0.0f, -SwingDistance});
            m_Swings.push_back(engine::tween::MoveAnchored(hand, {0.0f, 0.0f}, 0.4f)
                                   .SetEase(engine::tween::Ease::InOutSine)
                                   .SetLoops(-1, engine::tween::LoopType::Yoyo));
        }
    }
}

void TwoCardsCoinsRewardLabelBehaviour::OnEnable() {
    // With any of the three missing, the label keeps the text it has.
    if (!Label || !m_Localization || !m_Calculator) {
        return;
    }
    const TextUtils::FormatArg args[] = {TextUtils::FormatArg(m_Calculator->CalculateRewardAmount())};
    Label->SetText(LocalizationUtils::LocalizedTextExtension::Format(*m_Localization, TextFormat, args));
}

}  // namespace MiniGames::Cards::UI
