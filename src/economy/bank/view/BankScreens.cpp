/*
 * Draws the bank's items as rows of two cells and carries a deposit from the choice on the sliders
 * to its payout. The panel gives each cell its item; the cell draws the item's state, and its
 * activation part opens the dialog for an idle item or closes a finished deposit. In the dialog a
 * slider keeps the chosen amount and calls back, which swaps the idle panel for the video panel,
 * and a successful video opens the deposit. Init has to come before the injected objects are used,
 * and SetInfo before a video can open anything.
 */
#include "economy/bank/view/BankScreens.h"

#include <algorithm>
#include <utility>

#include "rewards/animation/AnimationName.h"
#include "shell/ads/RewardedVideoLaunchBehaviour.h"
#include "util/localization/LocalizedFormat.h"
#include "util/text/PluralNoun.h"

namespace BankView {

// This only wires the button; the result arrives later through Complete. Location is read here, so
// it has to be set before the call. The handler captures this behaviour, which therefore has to be
// alive when the video reports.
void DepositVideoBehaviour::Launch(engine::widgets::Button& button) {
    Ads::RewardedVideoLaunchBehaviour::AddTo(button, Location)->SetCompletionHandler([this](bool success) {
        Complete(success);
    });
}

void DepositVideoBehaviour::Complete(bool success) {
    // A handler may close the panel this lives on.
    const std::vector<Handler> handlers = m_Handlers;
    // The loop reads the local copy, so no member is touched once a handler has run. A handler
    // added during the loop is first called for the next result. Failure is passed on as well, and
    // each handler decides for itself what to do with it.
    for (const Handler& handler : handlers) {
        handler(success);
    }
}

// The key holds one or two items, and the row's children are its cells in the same order. The
// width is ignored. A row that cannot be created gives null, and nothing is filled in.
engine::GameObject* BankPanelBehaviour::ItemsFactory::Create(const ItemsGroup& key, float) {
    engine::GameObject* row = m_Factory->Create(m_RowTemplate);
    if (row == nullptr) {
        return nullptr;
    }
    for (int i = 0; i < row->GetChildCount(); ++i) {
        engine::GameObject* cell = row->GetChild(i);
        // A child without an item is hidden and skipped, because key[i] would read past the end of
        // the group. With five items the last group has one, so its row shows child 0 and hides
        // child 1.
        const bool used = static_cast<std::size_t>(i) < key.size();
        cell->SetActive(used);
        if (!used) {
            continue;
        }
        // The buttons and the look of a cell are separate components that each keep their own
        // pointer to the item. Both need the same one, or a button would act on a different
        // deposit than the cell shows.
        for (auto* activation : cell->GetComponentsInChildren<BankActivationBehaviour>(true)) {
            activation->SetItem(key[i]);
        }
        for (auto* view : cell->GetComponentsInChildren<BankItemBehaviour>(true)) {
            view->SetItem(key[i]);
        }
    }
    return row;
}

// The flat item list is kept even when there is no list widget or row template, so Items() still
// answers. The widget gets the same items in pairs, and SelectDeposit relies on both having the
// same order.
void BankPanelBehaviour::Init(std::shared_ptr<ProjectUtils::IGameObjectFactory> factory,
                              std::shared_ptr<ItemsList> items) {
    m_Items = items->GetItems();
    if (m_List != nullptr && !RowTemplate.empty()) {
        m_List->SetFactory(std::make_shared<ItemsFactory>(std::move(factory), RowTemplate, RowHeight));
        m_List->SetItems(Group(m_Items), 0);
    }
}

// Pairs neighbours and keeps their order: six items give three groups of two, five give groups of
// 2, 2 and 1, and none give no groups. The last group of an odd count is left short, without a
// null filler, so Create can tell a used cell by the group's size.
std::vector<ItemsGroup> BankPanelBehaviour::Group(const std::vector<ItemPtr>& items) {
    std::vector<ItemsGroup> groups;
    for (std::size_t i = 0; i < items.size(); i += 2) {
        ItemsGroup group{items[i]};
        if (i + 1 < items.size()) {
            group.push_back(items[i + 1]);
        }
        groups.push_back(std::move(group));
    }
    return groups;
}

void BankPanelBehaviour::SelectDeposit(std::string_view name) {
    const auto found = std::find_if(m_Items.begin(), m_Items.end(),
                                    [name](const ItemPtr& item) { return item->Name() == name; });
    // The index counts items, while the list counts rows of two, so it is halved below: item 5 is
    // in row 5 / 2 = 2. An unknown name gives index 0 and with it the first row.
    const int index = found == m_Items.end() ? 0 : static_cast<int>(found - m_Items.begin());
    if (m_List != nullptr && m_List->GetItemsCount() > 0) {
        m_List->FocusOnItemWithIndex(index / 2);
    }
}

void BankItemBackground::SetActive(bool active) {
    for (ImagePanel* panel : {&m_TopPanel, &m_MainPanel, &m_InfoPanel}) {
        if (panel->m_Target != nullptr) {
            panel->m_Target->SetSprite(active ? panel->m_ActiveSprite : panel->m_NormalSprite);
        }
    }
}

void BankItemBackground::SetFinished(bool finished) {
    for (engine::GameObject* object : {m_Glow, m_Marker}) {
        if (object != nullptr) {
            object->SetActive(finished);
        }
    }
}

// Both calls are made for every state, so that leaving a state also undoes its look. Opened shows
// the active sprites, Finished the glow and the marker, and Idle has neither.
void BankItemBackground::SetState(ItemState state) {
    SetActive(state == ItemState::Opened);
    SetFinished(state == ItemState::Finished);
}

void BankItemTitle::SetText(std::string text) {
    if (m_Label != nullptr) {
        m_Label->SetText(std::move(text));
    }
}

void BankItemTitle::SetActive(bool active) {
    if (m_Label != nullptr) {
        m_Label->SetColour(active ? ActiveColour : NormalColour);
    }
}

void BankItemBehaviour::SetItem(ItemPtr item) {
    m_Item = std::move(item);
    if (m_Item) {
        m_Title.SetText(m_Item->GetTitle());
        if (m_Icon != nullptr) {
            m_Icon->SetSprite(m_Item->GetIcon());
        }
        if (TutorialMarker != nullptr) {
            TutorialMarker->SetItem(m_Item->Name());
        }
    }
    // Forgetting the drawn state forces a full redraw. Without it a new item in the same state as
    // the former one would keep the former one's button and info texts, because UpdateView returns
    // early on an equal state.
    m_ItemState.reset();
    UpdateView(false);
}

// Redraws the cell only on a change of state; the argument is not used. A cell without an item
// counts as idle. An empty m_ItemState differs from every state, so the first call after SetItem
// always draws.
void BankItemBehaviour::UpdateView(bool) {
    const ItemState state = m_Item ? m_Item->GetState() : ItemState::Idle;
    if (m_ItemState == state) {
        return;
    }
    m_ItemState = state;
    m_Background.SetState(state);
    m_Title.SetState(state);
    const std::string buttonText = m_Item ? m_Item->GetButtonText() : std::string();
    if (m_OpenButton != nullptr) {
        // The open button stays visible while the deposit runs, since its text is then the
        // countdown, but it can be pressed only when idle. Once finished it gives way to the close
        // button, which carries the same item text.
        m_OpenButton->GetGameObject().SetActive(state != ItemState::Finished);
        m_OpenButton->SetText(buttonText);
        m_OpenButton->SetInteractableAndUpdateState(state == ItemState::Idle);
    }
    if (m_CloseButton != nullptr) {
        m_CloseButton->SetActive(state == ItemState::Finished);
        if (CloseButtonLabel != nullptr) {
            CloseButtonLabel->SetText(buttonText);
        }
    }
    if (m_InfoLabel != nullptr) {
        m_InfoLabel->SetText(m_Item ? m_Item->GetInfo() : std::string());
    }
    // The timer is made in Start, and SetItem may come earlier. Until then this step is skipped,
    // and Start makes up for it.
    if (m_Timer != nullptr) {
        m_Timer->UpdateTimer(state == ItemState::Opened);
    }
}

void BankItemBehaviour::Start() {
    m_Timer = GetGameObject().AddComponent<ProjectUtils::TimerBehaviour>();
    m_Timer->SetTimer([this] { return m_Item ? m_Item->GetRemainTime() : platform::TimeSpan::zero(); },
                      [this](platform::TimeSpan remain) { TickTimer(remain); });
    // An item set before Start has already been drawn without a timer. Its recorded state now
    // decides whether the countdown runs; without this a deposit that was open from the beginning
    // would not count down.
    if (m_ItemState) {
        m_Timer->UpdateTimer(*m_ItemState == ItemState::Opened);
    }
}

void BankItemBehaviour::TickTimer(platform::TimeSpan remain) {
    // The text is written directly, because UpdateView does nothing while the state stays Opened.
    // Only when no time remains is the item asked for its state again, and a change to Finished
    // then redraws the cell and stops the timer.
    if (m_OpenButton != nullptr && m_Item) {
        m_OpenButton->SetText(m_Item->GetButtonText());
    }
    if (remain <= platform::TimeSpan::zero()) {
        UpdateView(false);
    }
}

// Each call adds one more completion handler, so Init should run once for each instance. The video
// behaviour has to be assigned before, or no result reaches OnCompletion.
void BankActivationBehaviour::Init(std::shared_ptr<GameView::DialogManager> dialogs,
                                   std::shared_ptr<DialogInfoFactory> infos,
                                   di::Optional<RewardSystem::AnimationLauncher> animations,
                                   std::shared_ptr<BankSystem::BankProcessor> processor) {
    m_DialogManager = std::move(dialogs);
    m_InfoFactory = std::move(infos);
    m_AnimationLauncher = std::move(animations);
    m_Processor = std::move(processor);
    if (m_VideoLaunchBehaviour != nullptr) {
        m_VideoLaunchBehaviour->AddCompletionHandler([this](bool success) { OnCompletion(success); });
    }
}

// Only an idle item leads to a dialog, so a press on a running or finished deposit has no effect.
// An item without dialog info opens nothing, which keeps an empty dialog off the screen.
void BankActivationBehaviour::Open() {
    if (!m_Item || m_Item->GetState() != ItemState::Idle) {
        return;
    }
    const std::shared_ptr<DialogInfo> info = m_InfoFactory->GetInfo(m_Item->Name());
    if (!info) {
        return;
    }
    if (auto* dialog = m_DialogManager->Open<BankDialogBehaviour>(DialogName)) {
        dialog->SetInfo(info);
    }
}

void BankActivationBehaviour::OnCompletion(bool success) {
    // The state is checked when the video ends, not when it starts. A result that comes before the
    // deposit is finished, or after it has been paid, neither pays nor animates.
    if (!success || !m_Item || m_Item->GetState() != ItemState::Finished) {
        return;
    }
    if (m_AnimationSource != nullptr && m_AnimationLauncher) {
        // The payout is read before Close, while the item still has its deposit. The flights are
        // only decoration: without a source or a launcher they are left out, and the deposit is
        // closed all the same. Coins launch with a fixed 1, stars and tickets with their amount,
        // so 11 stars pass 11.
        const CurrencySet payout = m_Item->GetDepositAndProfit();
        if (payout.Has(CurrencyType::Coins)) {
            m_AnimationLauncher->Launch(RewardSystem::AnimationName::Coins, m_AnimationSource, 1.0f);
        }
        if (payout.Has(CurrencyType::Stars)) {
            m_AnimationLauncher->Launch(RewardSystem::AnimationName::Stars, m_AnimationSource,
                                        float(payout.Get(CurrencyType::Stars).ToUnsigned()));
        }
        if (payout.Has(CurrencyType::Tickets)) {
            m_AnimationLauncher->Launch(RewardSystem::AnimationName::Tickets, m_AnimationSource,
                                        float(payout.Get(CurrencyType::Tickets).ToUnsigned()));
        }
    }
    m_Processor->Close(m_Item->Name());
}

void BankSliderBehaviour::Init(std::shared_ptr<LocalizationUtils::Localization> localization,
                               di::Optional<GameView::PopUpHintManager> hints,
                               std::shared_ptr<HintsFormatter> hintFormatter) {
    m_Localization = std::move(localization);
    m_HintManager = std::move(hints);
    m_HintFormatter = std::move(hintFormatter);
}

void BankSliderBehaviour::Awake() {
    if (m_Slider != nullptr) {
        m_Slider->OnValueChanged.AddListener([this](float value) { OnValueChanged(value); });
    }
}

// Coins are formatted as big numbers, and the other currencies as whole counts wrapped in
// PluralNoun. The format has one argument, the amount.
std::string BankSliderBehaviour::Print(std::string_view format, Currency value) const {
    const LocalizationUtils::LocalizedFormat text(m_Localization, std::string(format));
    if (value.Type() == CurrencyType::Coins) {
        return text.ToString({value.ToBigNumber()});
    }
    return text.ToString({TextUtils::PluralNoun(value.ToUnsigned())});
}

void BankSliderBehaviour::Set(std::shared_ptr<IValueRange> range, std::function<void()> onValueChanged) {
    m_Range = std::move(range);
    m_OnValueChanged = std::move(onValueChanged);
    if (m_Slider != nullptr && m_Range) {
        const float max = m_Range->GetSliderMaxValue();
        m_Slider->SetRange(0.0f, max);
        // The value is reset without a notification, so the new callback does not run while the
        // dialog is still setting up its other sliders; SetInfo updates the panels once at the
        // end. Show is called directly instead, to fill the labels and clear the former choice.
        m_Slider->SetValueWithoutNotify(0.0f);
        // A maximum of 0 means that not even one step can be chosen, as with nine tickets in steps
        // of ten, and the slider is locked.
        m_Slider->SetInteractable(max > 0.0f);
    }
    Show(0.0f);
}

// The balances move while the dialog is open: the maximum is read again with every value, and what
// is chosen is what the labels show, never above that maximum.
void BankSliderBehaviour::Show(float sliderValue) {
    m_Chosen = Currency::Zero(CurrencyKind);
    if (!m_Range) {
        return;
    }
    const Currency max = m_Range->GetMaxValue();
    const Currency value = m_Range->GetValue(sliderValue);
    // A slider position can stand for more than the balance now allows. If position 2 meant 20
    // tickets and the maximum has dropped to 0, the choice becomes 0. Keeping the result in
    // m_Chosen ties the label and the deposit to one number.
    m_Chosen = value.ToDouble() > max.ToDouble() ? Currency(value.Type(), max.ToDouble()) : value;
    if (m_ValueLabel != nullptr) {
        m_ValueLabel->SetText(Print(m_ValueFormat, m_Chosen));
    }
    if (m_MaxValueLabel != nullptr) {
        m_MaxValueLabel->SetText(Print(m_MaxValueFormat, max));
    }
}

void BankSliderBehaviour::OnValueChanged(float value) {
    if (!m_Range) {
        return;
    }
    // When the range takes no deposit, the slider is put back to zero and the choice cleared. The
    // reset does not notify, since that would call this handler again, and the hint is shown only
    // if none is visible, because a drag can report many values.
    if (!m_Range->IsAvailable()) {
        if (m_HintManager && !m_HintManager->IsVisible()) {
            m_HintManager->Show(m_HintFormatter->GetDepositNotAvailableHint(),
                                &GetGameObject().GetRectTransform(), GameView::PopUpHintLocation::Center,
                                true);
        }
        if (m_Slider != nullptr) {
            m_Slider->SetValueWithoutNotify(0.0f);
        }
        m_Chosen = Currency::Zero(CurrencyKind);
        return;
    }
    Show(value);
    if (m_OnValueChanged) {
        m_OnValueChanged();
    }
}

Currency BankSliderBehaviour::GetCurrentValue() const {
    if (!m_Range || m_Slider == nullptr) {
        return Currency::Zero(CurrencyKind);
    }
    // This is the stored choice, not a new reading of the slider. Coins are a share of the
    // balance, so reading again after income would give more than the label shows: 0.5 of a
    // maximum of 1400 is 700, but of 2100 it would be 1050.
    return m_Chosen;
}

// Unlike the reset in Set, this notifies, so the value passes through OnValueChanged and becomes
// the choice.
void BankSliderBehaviour::SetSliderValue(float value) {
    if (m_Slider != nullptr) {
        m_Slider->SetValue(value);
    }
}

void BankDialogBehaviour::Init(std::shared_ptr<BankSystem::BankProcessor> processor,
                               std::shared_ptr<ProjectUtils::IServerTime> time) {
    m_BankProcessor = std::move(processor);
    m_Time = std::move(time);
}

void BankDialogBehaviour::Awake() {
    if (m_VideoPanelBehaviour != nullptr) {
        m_VideoPanelBehaviour->AddCompletionHandler([this](bool success) { OnVideoFinished(success); });
    }
}

// Fills the dialog and gives each slider the range of its own currency. Any change of a slider
// leads back to UpdateState, and the last call sets the panels for the starting choice of zero.
// With null info the old contents stay, and a completed video does nothing.
void BankDialogBehaviour::SetInfo(std::shared_ptr<DialogInfo> info) {
    m_Info = std::move(info);
    if (!m_Info) {
        return;
    }
    if (m_TitleLabel != nullptr) {
        m_TitleLabel->SetText(m_Info->GetTitle());
    }
    if (m_DetailsLabel != nullptr) {
        m_DetailsLabel->SetText(m_Info->GetDetails());
    }
    if (m_Icon != nullptr) {
        m_Icon->SetSprite(m_Info->GetIcon());
    }
    for (BankSliderBehaviour* slider : {m_CoinsSlider, m_StarsSlider, m_TicketsSlider}) {
        if (slider != nullptr) {
            slider->Set(m_Info->GetRange(slider->CurrencyKind), [this] { UpdateState(); });
        }
    }
    UpdateState();
}

// A missing slider counts as zero of its currency, so a dialog with fewer sliders still gives a
// full set.
CurrencySet BankDialogBehaviour::GetValues() const {
    const auto value = [](BankSliderBehaviour* slider, CurrencyType type) {
        return slider != nullptr ? slider->GetCurrentValue() : Currency::Zero(type);
    };
    return CurrencySet{value(m_CoinsSlider, CurrencyType::Coins), value(m_StarsSlider, CurrencyType::Stars),
                       value(m_TicketsSlider, CurrencyType::Tickets)};
}

// The video is offered only on the server clock: without it nothing could open.
void BankDialogBehaviour::UpdateState() {
    const bool chosen = !GetValues().IsEmpty();
    const bool offered = chosen && m_Time && m_Time->IsAvailable();
    if (m_IdleStatePanel != nullptr) {
        m_IdleStatePanel->SetActive(!offered);
    }
    if (m_VideoPanelBehaviour != nullptr) {
        m_VideoPanelBehaviour->GetGameObject().SetActive(offered);
    }
}

void BankDialogBehaviour::OnVideoFinished(bool success) {
    // A failed video or an empty choice returns before the close below, so the dialog stays open.
    if (!success || !m_Info || GetValues().IsEmpty()) {
        return;
    }
    // The balances may have changed since the sliders were set: no amount above today's maximum.
    CurrencySet::Values values{};
    for (BankSliderBehaviour* slider : {m_CoinsSlider, m_StarsSlider, m_TicketsSlider}) {
        if (slider != nullptr && slider->GetRange()) {
            const double chosen = slider->GetCurrentValue().ToDouble();
            const double max = slider->GetRange()->GetMaxValue().ToDouble();
            // The currency's enumerator is the index into the set, and a currency without a slider
            // or range stays zero. With 700 coins chosen and the balance down to 100, the maximum
            // is 70 and min(700, 70) = 70 goes in.
            values[static_cast<std::size_t>(slider->CurrencyKind)] = std::min(chosen, max);
        }
    }
    const CurrencySet amounts(values);
    // The limits can bring every amount down to zero, and then no deposit is asked for.
    if (!amounts.IsEmpty()) {
        m_BankProcessor->Open(m_Info->Conditions(), amounts);
    }
    // Closed whether or not a deposit opened, as after every completed video.
    if (m_DialogPresenter != nullptr) {
        m_DialogPresenter->Close();
    }
}

void BankTutorialDialogBehaviour::Start() {
    if (!m_Controller || !m_Controller->IsActive()) {
        return;
    }
    const Currency value = m_Controller->DepositValue();
    BankSliderBehaviour* slider = value.Type() == CurrencyType::Coins   ? m_CoinsSlider
                                  : value.Type() == CurrencyType::Stars ? m_StarsSlider
                                                                        : m_TicketsSlider;
    if (slider == nullptr) {
        return;
    }
    // This replaces the range that SetInfo gave the slider, so it has to run after SetInfo. The
    // callback is empty, which is why UpdateState is called by hand below; without that call the
    // video panel would stay hidden.
    slider->Set(std::make_shared<FixedRange>(value), {});
    slider->SetSliderValue(1.0f);
    if (m_DialogBehaviour != nullptr) {
        m_DialogBehaviour->UpdateState();
    }
}

void BankTutorialMessageDialogBehaviour::Start() {
    if (!m_Controller || m_MessageLabel == nullptr) {
        return;
    }
    const Currency value = m_Controller->DepositValue();
    const Currency profit = m_Controller->GetProfitValue();
    const LocalizationUtils::LocalizedFormat format(m_Localization, m_MessageFormat);
    // The currency of the deposit decides how both numbers are printed, so the profit has to be in
    // the same currency. The deposit is the format's first argument and the profit its second.
    if (value.Type() == CurrencyType::Coins) {
        m_MessageLabel->SetText(format.ToString({value.ToBigNumber(), profit.ToBigNumber()}));
    } else {
        m_MessageLabel->SetText(format.ToString(
            {TextUtils::PluralNoun(value.ToUnsigned()), TextUtils::PluralNoun(profit.ToUnsigned())}));
    }
}

}  // namespace BankView

namespace BankView {

void BankLayerNavigator::OpenLocation(engine::RectTransform& transform, GameView::GameLayerState,
                                      const GameView::GameLocation& location) {
    // Other kinds of location, and a bank location without a deposit name, leave the list where it
    // is.
    const auto* bank = dynamic_cast<const BankGameLocation*>(&location);
    if (bank == nullptr || bank->Deposit.empty()) {
        return;
    }
    if (auto* panel = transform.GetGameObject().GetComponentInChildren<BankPanelBehaviour>(true)) {
        panel->SelectDeposit(bank->Deposit);
    }
}

}  // namespace BankView
