/*
 * Fills the widgets of four business faces from plain info structs, and routes their button
 * presses and events onward. Widget pointers are optional, so each setter skips a missing one and
 * a prefab may leave out parts. The unlocked and open faces keep a copy of the last info, and
 * their later actions read that copy, so they do nothing before the first SetInfo. The open face
 * also ties together a dispatcher handler, button subscriptions and an upgrade dialog, each with
 * its own lifetime.
 */
#include "economy/layer/BusinessFields.h"

#include "core/items/ItemsCategory.h"
#include "economy/layer/BusinessManagerAnimationController.h"
#include "economy/layer/UpgradePanel.h"
#include "engine/routine/Routine.h"
#include "util/text/FormatArg.h"
#include "util/text/PluralNoun.h"

namespace BusinessSystem::UI {

// SetActive is called just when the state differs, so refreshing a face repeatedly does not switch
// its objects again.
void ShowIf(engine::GameObject* object, bool shown) {
    if (object && object->IsActiveSelf() != shown) {
        object->SetActive(shown);
    }
}

void SetLabel(engine::widgets::Text* label, const std::string& text) {
    if (label) {
        label->SetText(text);
    }
}

namespace {

void SetIcon(engine::widgets::Image* image, const std::string& sprite) {
    if (image) {
        image->SetSprite(sprite);
    }
}

// Passes a missing button on as null, which ShowIf then skips, so callers need no check of their
// own.
engine::GameObject* ObjectOf(engine::widgets::Button* button) {
    return button ? &button->GetGameObject() : nullptr;
}

}  // namespace

void LockedBusinessField::SetInfo(const LockedFieldInfo& info) {
    SetIcon(Icon, info.Icon);
    ShowIf(MegaManagerBadge, info.HasMegaManager);
}

void CooldownBusinessField::SetInfo(const CooldownFieldInfo& info) {
    SetIcon(Icon, info.Icon);
    SetLabel(Title, info.Title);
    SetLabel(VideoButtonText, info.VideoButtonText);
    if (VideoComponent) {
        VideoComponent->SetItemName(info.BusinessKey);
    }
}

void CooldownBusinessField::SetCooldown(const std::string& text) {
    SetLabel(CooldownText, text);
}

void CooldownBusinessField::ShowCooldownFrame() {
    ShowIf(NoInternetFrame, false);
    ShowIf(CooldownFrame, true);
}

void CooldownBusinessField::ShowNoInternetFrame() {
    ShowIf(CooldownFrame, false);
    ShowIf(NoInternetFrame, true);
}

// The lifetime token comes from the game object that owns the animation, since the raw pointer
// alone can't tell when that object is gone. Null, or an animation that is not a component, leaves
// the token empty; WorkAnimation then returns null and the face acts as if it had no animation.
// This call only stores the pointer: category and playback are applied in Awake and OnEnable, so
// set it before them.
void CooldownBusinessField::SetWorkAnimation(GameView::IWorkAnimation* animation) {
    m_WorkAnimation = animation;
    auto* component = dynamic_cast<engine::Component*>(animation);
    m_WorkAnimationLifetime = component ? component->GetGameObject().GetLifetime() : std::weak_ptr<void>{};
}

// An empty weak_ptr also counts as expired, so this one test covers both "never set" and "already
// destroyed".
GameView::IWorkAnimation* CooldownBusinessField::WorkAnimation() const {
    return m_WorkAnimationLifetime.expired() ? nullptr : m_WorkAnimation;
}

void CooldownBusinessField::Awake() {
    if (GameView::IWorkAnimation* animation = WorkAnimation()) {
        animation->SetCategory(ItemsDefinition::ItemsCategory::Business);
    }
}

void CooldownBusinessField::OnEnable() {
    if (GameView::IWorkAnimation* animation = WorkAnimation()) {
        animation->PlayAnim();
    }
}

void CooldownBusinessField::OnDisable() {
    if (GameView::IWorkAnimation* animation = WorkAnimation()) {
        animation->StopAnimImmediately();
    }
}

// The lifetime check matters most here, because the animation's object may be torn down before
// this face.
void CooldownBusinessField::OnDestroy() {
    if (GameView::IWorkAnimation* animation = WorkAnimation()) {
        animation->StopAnimImmediately();
    }
}

void UnlockedBusinessField::Init(di::Optional<LocalizationUtils::Localization> localization,
                                 di::Optional<GameView::GameNavigator> navigator,
                                 di::Optional<BusinessRequirementsResolver> requirements) {
    m_Localization = std::move(localization);
    m_Navigator = std::move(navigator);
    m_Requirements = std::move(requirements);
}

// The info is copied first because ResolveRequirements decides from it when the button is pressed
// later.
void UnlockedBusinessField::SetInfo(const UnlockFieldInfo& info) {
    m_Info = info;
    SetIcon(Icon, info.Icon);
    SetLabel(Title, info.Title);
    // A missing translation falls back to the bare income text. Without a localization service the
    // label keeps what it had.
    if (m_Localization) {
        SetLabel(
            Income,
            m_Localization->Format(IncomeKey, {TextUtils::FormatArg(info.Income)}).value_or(info.Income));
    }
    SetLabel(BuyCost, info.Cost);
    SetLabel(GreyCost, info.Cost);
    // The two buttons take opposite conditions, so one replaces the other, and both carry the same
    // cost.
    ShowIf(ObjectOf(BuyButton), info.IsAvailable());
    ShowIf(ObjectOf(GreyButton), !info.IsAvailable());
    ShowIf(MegaManagerBadge, info.HasMegaManager);
    SetLabel(Tickets, info.Tickets);
    SetLabel(Level, info.Level);
    ShowIf(RequirementsPanel, info.Requirements.has_value());
    if (info.Requirements) {
        if (RequirementsCheck) {
            RequirementsCheck->SetSprite(
                std::string(info.IsRequirementsFullFilled ? DoneSprite : NotDoneSprite));
        }
        if (RequirementsText && m_Localization) {
            const auto text = m_Localization->Format(
                CarUpgradeKey,
                {TextUtils::FormatArg(TextUtils::PluralNoun(info.Requirements->UpgradedCarRequirement))});
            RequirementsText->SetText("<line-indent=35> " + text.value_or(std::string()));
        }
    }
}

void UnlockedBusinessField::ResolveRequirements() {
    if (!m_Info) {
        return;
    }
    // Currency is checked first, and this branch returns even without a navigator. With too few
    // coins and an unmet requirement, one press opens the store and leaves the requirement for a
    // later press.
    if (!m_Info->IsEnoughCurrency) {
        if (m_Navigator) {
            m_Navigator->OpenCoinsStore();
        }
        return;
    }
    if (m_Info->Requirements && !m_Info->IsRequirementsFullFilled && m_Requirements) {
        m_Requirements->TryToResolve(*m_Info->Requirements);
    }
}

// Listens to the chain's events while the face shows; the face may be gone by then.
class OpenBusinessField::Handler final : public IBusinessHandler {
public:
    explicit Handler(OpenBusinessField* owner) : m_Owner(owner) {}
    void Detach() { m_Owner = nullptr; }

    void OnBusinessBought(const std::string&) override {}
    // Passes on free upgrades alone; an upgrade bought in the dialog is refreshed by
    // OnUpgradePanelBuy.
    void OnBusinessUpgraded(const std::string& name, std::uint32_t, bool isFree) override {
        if (m_Owner && isFree) {
            m_Owner->OnFreeUpgrade(name);
        }
    }
    void OnManagerBought(const std::string&) override {}
    void OnMegaManagerBought(const std::string&) override {}
    void OnAutoCollectBought() override {}

private:
    OpenBusinessField* m_Owner;
};

void OpenBusinessField::Init(di::Optional<LocalizationUtils::Localization> localization,
                             di::Optional<IMarkersPermission> markers,
                             di::Optional<ProjectUtils::UpdateDispatcher> updates,
                             di::Optional<BusinessDispatcher> dispatcher,
                             di::Optional<OpenManagerDialogUserAction> managerDialog) {
    m_Localization = std::move(localization);
    m_Markers = std::move(markers);
    m_UpdateDispatcher = std::move(updates);
    m_Dispatcher = std::move(dispatcher);
    m_ManagerDialog = std::move(managerDialog);
    if (m_Localization) {
        // Translated once and kept, since UpdateIncomeInfo uses this text on each refresh. It
        // stays empty without a localization service.
        m_CollectText = m_Localization->Translate(CollectKey).value_or(std::string());
    }
}

// Covers destruction while still registered. After OnDisable the handler is already null and
// nothing happens here. Detaching comes before removal, so a call that still reaches the handler
// finds no owner.
OpenBusinessField::~OpenBusinessField() {
    if (m_Handler) {
        m_Handler->Detach();
        if (m_Dispatcher) {
            m_Dispatcher->RemoveHandler(m_Handler);
        }
    }
}

void OpenBusinessField::SetDialogManager(std::shared_ptr<GameView::DialogManager> dialogs) {
    m_Dialogs = std::move(dialogs);
    // The old subscription goes first, so a second call does not make one press open the dialog
    // twice. This subscription is not tied to OnEnable and OnDisable.
    m_Upgrade.Reset();
    if (UpgradeButton) {
        m_Upgrade = UpgradeButton->OnClick.Subscribe([this] { ActivateUpgradePanel(); });
    }
}

void OpenBusinessField::OnEnable() {
    if (HireButton) {
        m_Hire = HireButton->OnClick.Subscribe([this] { ActivateManagerPanel(); });
    }
    if (HireTextButton) {
        m_HireText = HireTextButton->OnClick.Subscribe([this] { ActivateManagerPanel(); });
    }
    // The null check keeps one registration per enabled period; OnDisable clears the handler so
    // the next enable makes a fresh one.
    if (m_Dispatcher && !m_Handler) {
        m_Handler = std::make_shared<Handler>(this);
        m_Dispatcher->AddHandler(m_Handler);
    }
}

void OpenBusinessField::OnDisable() {
    m_Hire.Reset();
    m_HireText.Reset();
    if (m_Handler) {
        m_Handler->Detach();
        if (m_Dispatcher) {
            m_Dispatcher->RemoveHandler(m_Handler);
        }
        m_Handler.reset();
    }
}

void OpenBusinessField::SetInfo(const OpenFieldInfo& info) {
    m_Info = info;
    SetIcon(Icon, info.Icon);
    SetLabel(Title, info.Title);
    if (m_Localization) {
        const auto key = info.IsAutoCollect ? AutoIncomeKey : IncomeKey;
        SetLabel(
            TitleIncome,
            m_Localization->Format(key, {TextUtils::FormatArg(info.TitleIncome)}).value_or(info.TitleIncome));
    }
    SetLabel(Level, info.Level);
    // The four icons test the same value against different types, so at most one is shown.
    ShowIf(NoManagerIcon, info.Manager == ManagerType::None);
    ShowIf(ManagerIcon, info.Manager == ManagerType::Manager);
    ShowIf(MegaManagerIcon, info.Manager == ManagerType::MegaManager);
    ShowIf(AutoCollectIcon, info.Manager == ManagerType::AutoCollect);
    ShowIf(X2Badge, info.HasX2Booster);
    if (Worker) {
        Worker->SetBusinessName(info.BusinessName);
    }
}

void OpenBusinessField::UpdateIncomeInfo(const IncomeInfo& info) {
    if (Progress) {
        Progress->SetFillAmount(info.Fill);
    }
    // The collect text is the default, replaced by the timer only during a run. For example, with
    // Fill 0.4 and IsCollecting true the bar shows 0.4, both labels get the timer, and
    // AllowCollect(false) shows the disabled one. When the run ends, both get the collect text and
    // the normal label returns.
    std::string text = m_CollectText;
    if (info.IsCollecting && m_Localization) {
        // The time is turned into text first, so the same string serves as the timer's argument
        // and as the fallback when the timer key has no translation.
        const std::string remain =
            m_Localization->GetFormatProvider().Format(TextUtils::FormatArg(info.TimeRemain));
        text = m_Localization->Format(TimerKey, {TextUtils::FormatArg(remain)}).value_or(remain);
    }
    SetLabel(ProgressLabel, text);
    SetLabel(DisabledProgressLabel, text);
    AllowCollect(!info.IsCollecting);
    if (Worker) {
        Worker->UpdateState();
    }
}

void OpenBusinessField::AllowCollect(bool allowed) {
    if (CollectButton) {
        CollectButton->SetInteractable(allowed);
    }
    // Without a markers service the exclamation is allowed; the service can only hold it back.
    ShowIf(Exclamation, allowed && (!m_Markers || m_Markers->IsMarkersAllowed()));
    ShowIf(ProgressMask, !allowed);
    ShowIf(ProgressLabel ? &ProgressLabel->GetGameObject() : nullptr, allowed);
    ShowIf(DisabledProgressLabel ? &DisabledProgressLabel->GetGameObject() : nullptr, !allowed);
}

void OpenBusinessField::ActivateManagerPanel() {
    if (m_ManagerDialog && m_Info) {
        m_ManagerDialog->Activate(m_Info->BusinessName);
    }
}

// The order of the checks matters: the token must be tested before IsDestroyed is called through
// the raw pointer, which may point at freed memory once the token has expired.
UpgradePanel* OpenBusinessField::FindOpenUpgradePanel() const {
    if (!m_Panel || m_PanelLifetime.expired() || m_Panel->IsDestroyed()) {
        return nullptr;
    }
    return m_Panel->GetComponent<UpgradePanel>();
}

void OpenBusinessField::FillUpgradePanel(UpgradePanel& panel) const {
    if (!m_Info) {
        return;
    }
    panel.SetInfo(m_Info->BusinessName, m_Info->NextUpgradeNumber, m_Info->UpgradeCost, m_Info->BaseIncome,
                  m_Info->NextIncomeGrowth, m_Info->IsEnoughCurrencyForUpgrade);
}

void OpenBusinessField::ActivateUpgradePanel() {
    if (!m_Dialogs) {
        return;
    }
    // The dialog manager may return no panel; the state of the previous one is then left as it
    // was.
    auto* panel = m_Dialogs->Open<UpgradePanel>(UpgradeDialog);
    if (!panel) {
        return;
    }
    m_Panel = &panel->GetGameObject();
    m_PanelLifetime = m_Panel->GetLifetime();
    FillUpgradePanel(*panel);
    // Assigning replaces the subscriptions held for an earlier panel, so the face follows just the
    // latest one.
    m_PanelBuy = panel->OnBuy.Subscribe([this] { OnUpgradePanelBuy(); });
    m_PanelClose = panel->OnClose.Subscribe([this] {
        m_PanelBuy.Reset();
        m_PanelClose.Reset();
        // Cleared so that FindOpenUpgradePanel reports no panel and the next free upgrade opens a
        // new one.
        m_Panel = nullptr;
        if (m_Dialogs) {
            m_Dialogs->Close();
        }
    });
}

void OpenBusinessField::OnUpgradePanelBuy() {
    OnUpgrade.Invoke();
    // Looked up after the event rather than before, since a listener may close the panel or update
    // m_Info through SetInfo. The refill then shows the values as they stand after the purchase.
    if (UpgradePanel* panel = FindOpenUpgradePanel()) {
        FillUpgradePanel(*panel);
    }
    if (m_UpdateDispatcher) {
        m_UpdateDispatcher->Post();
    }
}

void OpenBusinessField::OnFreeUpgrade(const std::string& businessName) {
    if (!m_Info || businessName != m_Info->BusinessName) {
        return;
    }
    // The face is passed as a parameter because a coroutine copies its parameters into its frame,
    // while a capture would stay in the temporary lambda, which is gone before the routine
    // resumes.
    StartRoutine([](OpenBusinessField* self) -> engine::Routine {
        // Waiting lets a SetInfo later in this frame take effect, since the panel is filled from
        // m_Info only after the wait.
        co_yield engine::EndOfFrame{};
        if (UpgradePanel* panel = self->FindOpenUpgradePanel()) {
            self->FillUpgradePanel(*panel);
        } else {
            self->ActivateUpgradePanel();
        }
    }(this));
}

}  // namespace BusinessSystem::UI
