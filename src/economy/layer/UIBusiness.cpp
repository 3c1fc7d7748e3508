/*
 * Shows one business as a cell with a face for its status and ties that cell to the business's
 * events. UIBusiness keeps one face active at a time, fills it from the bound info and sends its
 * buttons through Pay to the activator with the callbacks it was given.
 * BusinessInitializerBehaviour supplies those callbacks and listens to the business while its
 * object is enabled, so Link and Unlink have to mirror each other. Info comes in through Bind, and
 * until then there is nothing to fill the faces from.
 */
#include "economy/layer/UIBusiness.h"

#include "values/BigNumber.h"

namespace BusinessSystem::UI {

void UIBusiness::Init(di::Optional<ProjectUtils::UpdateDispatcher> updates,
                      di::Optional<BusinessBuyActivator> activator) {
    m_UpdateDispatcher = std::move(updates);
    m_Activator = std::move(activator);
}

void UIBusiness::Awake() {
    // The locked face counts as shown from the start: the others start hidden.
    for (engine::Behaviour* field :
         {static_cast<engine::Behaviour*>(CooldownField), static_cast<engine::Behaviour*>(UnlockedField),
          static_cast<engine::Behaviour*>(OpenField)}) {
        if (field) {
            field->GetGameObject().SetActive(false);
        }
    }
    // ChangeField hides only the face noted here, so without this the locked one would stay on
    // beside the next.
    m_Shown = LockedField;
    if (UnlockedField) {
        m_BuySubscription = UnlockedField->OnBuy.Subscribe([this] { OnBuyClick(); });
    }
    if (OpenField) {
        m_UpgradeSubscription = OpenField->OnUpgrade.Subscribe([this] { OnUpgradeClick(); });
        m_HireSubscription = OpenField->OnHireManager.Subscribe([this] { OnBuyManagerClick(); });
    }
}

void UIBusiness::Bind(std::shared_ptr<UIBusinessInfo> info,
                      std::shared_ptr<GameView::DialogManager> dialogs) {
    m_Info = std::move(info);
    if (OpenField) {
        OpenField->SetDialogManager(std::move(dialogs));
    }
    UpdateAllView();
}

void UIBusiness::SetCostGetters(CostGetter businessCost, CostGetter upgradeCost, CostGetter managerCost) {
    m_BuyCost = std::move(businessCost);
    m_UpgradeCost = std::move(upgradeCost);
    m_ManagerCost = std::move(managerCost);
}

void UIBusiness::SetCallBacks(Action buy, Action upgrade, Action managerBuy) {
    m_Buy = std::move(buy);
    m_Upgrade = std::move(upgrade);
    m_ManagerBuy = std::move(managerBuy);
}

void UIBusiness::RemoveCallBacks() {
    // From here Pay returns early, so taps on a cell without a link cost nothing.
    m_Buy = m_Upgrade = m_ManagerBuy = nullptr;
    m_BuyCost = m_UpgradeCost = m_ManagerCost = nullptr;
}

engine::Behaviour* UIBusiness::FieldOf(BusinessStatus status) const {
    switch (status) {
        case BusinessStatus::Locked:
            return LockedField;
        // Both statuses share one face, which has a frame for each.
        case BusinessStatus::InColdown:
        case BusinessStatus::NoInternet:
            return CooldownField;
        case BusinessStatus::Unlocked:
            return UnlockedField;
        case BusinessStatus::Bought:
            return OpenField;
    }
    return nullptr;
}

void UIBusiness::UpdateAllView() {
    if (!m_Info) {
        return;
    }
    ChangeField(m_Info->CurrentStatus());
    UpdateField();
    if (m_Info->CurrentStatus() == BusinessStatus::Bought) {
        UpdateIncome();
    }
}

void UIBusiness::ChangeField(BusinessStatus status) {
    m_Status = status;
    engine::Behaviour* next = FieldOf(status);
    // The same face is not switched off and on again, for example when NoInternet follows
    // InColdown.
    if (m_Shown && m_Shown != next) {
        m_Shown->GetGameObject().SetActive(false);
    }
    if (next) {
        next->GetGameObject().SetActive(true);
    }
    m_Shown = next;
    if (CooldownField && status == BusinessStatus::InColdown) {
        CooldownField->ShowCooldownFrame();
    } else if (CooldownField && status == BusinessStatus::NoInternet) {
        CooldownField->ShowNoInternetFrame();
    }
}

void UIBusiness::UpdateField() {
    if (!m_Info) {
        return;
    }
    // Goes by the status last given to ChangeField, not by the info's own, so the fill matches the
    // face that is up.
    switch (m_Status) {
        case BusinessStatus::Locked:
            if (LockedField) {
                LockedField->SetInfo(m_Info->GetLockedInfo());
            }
            break;
        case BusinessStatus::InColdown:
        case BusinessStatus::NoInternet:
            if (CooldownField) {
                CooldownField->SetInfo(m_Info->GetCooldownInfo());
            }
            break;
        case BusinessStatus::Unlocked:
            if (UnlockedField) {
                UnlockedField->SetInfo(m_Info->GetUnlockInfo());
            }
            break;
        case BusinessStatus::Bought:
            if (OpenField) {
                OpenField->SetInfo(m_Info->GetOpenInfo());
            }
            break;
    }
}

void UIBusiness::UpdateIncome() {
    if (m_Info && OpenField) {
        OpenField->UpdateIncomeInfo(m_Info->GetIncomeInfo());
    }
}

void UIBusiness::SetCooldown(const std::string& text) {
    if (!CooldownField) {
        return;
    }
    // The first tick after a lost connection brings the cooldown frame back; later ticks only
    // change the text.
    if (m_Disconnected) {
        m_Disconnected = false;
        CooldownField->ShowCooldownFrame();
    }
    CooldownField->SetCooldown(text);
}

void UIBusiness::SetAsDisconnected() {
    m_Disconnected = true;
    if (CooldownField) {
        CooldownField->ShowNoInternetFrame();
    }
}

void UIBusiness::StartCollecting() {
    // The listeners collect before the update is posted, so the refresh can see the result.
    OnCollectClick.Invoke();
    if (m_UpdateDispatcher) {
        m_UpdateDispatcher->Post();
    }
}

void UIBusiness::Pay(const CostGetter& cost, const Action& action) {
    // A tap needs a cost, an operation and an activator together; a missing one drops it silently.
    if (!cost || !action || !m_Activator) {
        return;
    }
    // The cost is asked at the tap and negated: 120 becomes a change of -120, and the operation is
    // left to the activator to run.
    m_Activator->Activate(ProjectUtils::BigNumber(-cost()), action);
}

void UIBusiness::OnBuyClick() {
    Pay(m_BuyCost, m_Buy);
}

void UIBusiness::OnUpgradeClick() {
    Pay(m_UpgradeCost, m_Upgrade);
}

void UIBusiness::OnBuyManagerClick() {
    Pay(m_ManagerCost, m_ManagerBuy);
}

void UIBusiness::UpdateView(bool) {
    if (m_Info) {
        UpdateField();
        if (m_Status == BusinessStatus::Bought) {
            UpdateIncome();
        }
    }
}

void BusinessInitializerBehaviour::SetBusiness(Business* business) {
    // Has to come before the new pointer is stored, since Unlink removes the listeners from
    // m_Business.
    Unlink();
    m_Business = business;
    m_Lifetime = business ? business->GetLifetime() : std::weak_ptr<const void>{};
    // An object not yet active is linked later by OnEnable.
    if (IsEnabled() && GetGameObject().IsActiveInHierarchy()) {
        Link();
    }
}

void BusinessInitializerBehaviour::OnEnable() {
    Link();
}

void BusinessInitializerBehaviour::OnDisable() {
    Unlink();
}

void BusinessInitializerBehaviour::Link() {
    auto* cell = GetGameObject().GetComponent<UIBusiness>();
    // m_Linked keeps a second call from adding the listeners twice, as when SetBusiness has linked
    // and OnEnable follows.
    if (m_Linked || !Alive() || !cell) {
        return;
    }
    Business* business = m_Business;
    // The cost and the operation are asked of the business at the tap, which the link outlives
    // only while the business lives.
    std::weak_ptr<const void> lifetime = m_Lifetime;
    // A bare pointer is captured beside the weak lifetime, so each lambda tests alive() before
    // touching it; a dead business costs 0 and its operations do nothing.
    auto alive = [lifetime] { return !lifetime.expired(); };
    cell->SetCostGetters([business, alive] { return alive() ? business->GetBuyCost() : 0.0; },
                         [business, alive] { return alive() ? business->GetUpgradeCost() : 0.0; },
                         [business, alive] { return alive() ? business->GetManagerCost() : 0.0; });
    cell->UpdateAllView();
    cell->SetCallBacks(
        [business, alive] {
            if (alive()) {
                business->TryToBuyBusiness();
            }
        },
        [business, alive] {
            if (alive()) {
                business->TryToUpgrade();
            }
        },
        [business, alive] {
            if (alive()) {
                business->TryToHireManager();
            }
        });
    m_Collect = cell->OnCollectClick.AddListener([business, alive] {
        if (alive()) {
            business->StartCollecting();
        }
    });
    // These hold a bare pointer to the cell, so Unlink must take them off; the handles are kept
    // for that.
    m_UpdateData = business->OnUpdateData().Add([cell] { cell->UpdateField(); });
    m_Tick = business->OnCooldownTick().Add([cell](const std::string& text) { cell->SetCooldown(text); });
    m_Disconnected = business->OnCooldownDiconnected().Add([cell] { cell->SetAsDisconnected(); });
    m_Status = business->OnStatusChange().Add([cell](BusinessStatus status) {
        // The face changes first because UpdateField fills by the status stored there.
        cell->ChangeField(status);
        cell->UpdateField();
    });
    m_UpdateIncome = business->OnUpdateIncome().Add([cell] { cell->UpdateIncome(); });
    m_Linked = true;
}

void BusinessInitializerBehaviour::Unlink() {
    if (!m_Linked) {
        return;
    }
    m_Linked = false;
    // The cell's side is cleared even when the business is gone, as its callbacks are still set.
    if (auto* cell = GetGameObject().GetComponent<UIBusiness>()) {
        cell->RemoveCallBacks();
        cell->OnCollectClick.RemoveListener(m_Collect);
    }
    // A dead business took its events with it, so there is nothing left to remove and the pointer
    // must not be touched.
    if (!Alive()) {
        return;
    }
    m_Business->OnUpdateData().Remove(m_UpdateData);
    m_Business->OnCooldownTick().Remove(m_Tick);
    m_Business->OnCooldownDiconnected().Remove(m_Disconnected);
    m_Business->OnStatusChange().Remove(m_Status);
    m_Business->OnUpdateIncome().Remove(m_UpdateIncome);
}

}  // namespace BusinessSystem::UI
