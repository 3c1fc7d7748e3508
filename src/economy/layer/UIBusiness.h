/*
 * Declares the cell that shows a business and the behaviour that ties that cell to a live
 * Business. The cell takes its texts and flags from a shared UIBusinessInfo, its prices as getter
 * functions and its purchases as callbacks, and it keeps track of the face on show together with
 * that face's status. The linking behaviour holds the business by address only, so it keeps a weak
 * lifetime token beside it and asks that token before handing the business out.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "di/Deps.h"
#include "di/Optional.h"
#include "economy/buying/BusinessBuyActivator.h"
#include "economy/layer/BusinessFields.h"
#include "economy/layer/UIBusinessInfo.h"
#include "economy/model/Business.h"
#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "frame/UpdateDispatcher.h"
#include "frame/objects/Injectable.h"
#include "shell/dialogs/DialogManager.h"
#include "util/time/cooldown/Notice.h"
#include "util/views/IUpdateComponent.h"

namespace BusinessSystem::UI {

// A business's cell: one of four faces by the business's status, and the taps that buy, upgrade
// and hire.
class UIBusiness final : public engine::Behaviour,
                         public ProjectUtils::IUpdateComponent,
                         public ProjectUtils::Injectable<UIBusiness> {
public:
    using CostGetter = std::function<double()>;
    using Action = std::function<void()>;

    using Inject = di::Deps<di::Optional<ProjectUtils::UpdateDispatcher>, di::Optional<BusinessBuyActivator>>;
    // Both dependencies are declared optional, so code that uses the stored pointers has to allow
    // for null.
    void Init(di::Optional<ProjectUtils::UpdateDispatcher> updates,
              di::Optional<BusinessBuyActivator> activator);

    // The four faces are raw pointers that start as null and are assigned from outside; they
    // express no ownership.
    LockedBusinessField* LockedField = nullptr;
    CooldownBusinessField* CooldownField = nullptr;
    UnlockedBusinessField* UnlockedField = nullptr;
    OpenBusinessField* OpenField = nullptr;

    engine::Event<> OnCollectClick;

    void Bind(std::shared_ptr<UIBusinessInfo> info, std::shared_ptr<GameView::DialogManager> dialogs);
    const std::shared_ptr<UIBusinessInfo>& GetInfo() const { return m_Info; }
    // Prices come as functions, not numbers, so that a cost that grows with the level can be asked
    // for at the moment it is needed. Calling an empty std::function throws, so a getter or action
    // must be set or tested before it is called.
    void SetCostGetters(CostGetter businessCost, CostGetter upgradeCost, CostGetter managerCost);
    void SetCallBacks(Action buy, Action upgrade, Action managerBuy);
    void RemoveCallBacks();

    void UpdateAllView();
    void ChangeField(BusinessStatus status);
    void UpdateField();
    void UpdateIncome();
    void SetCooldown(const std::string& text);
    void SetAsDisconnected();
    void StartCollecting();
    void OnBuyClick();
    void OnUpgradeClick();
    void OnBuyManagerClick();
    void UpdateView(bool animated) override;

    BusinessStatus GetShownStatus() const { return m_Status; }
    engine::Behaviour* GetShownField() const { return m_Shown; }

protected:
    void Awake() override;

private:
    engine::Behaviour* FieldOf(BusinessStatus status) const;
    void Pay(const CostGetter& cost, const Action& action);

    std::shared_ptr<ProjectUtils::UpdateDispatcher> m_UpdateDispatcher;
    std::shared_ptr<BusinessBuyActivator> m_Activator;
    std::shared_ptr<UIBusinessInfo> m_Info;
    // Null until a face has been chosen, whereas m_Status reads Locked from the start; the status
    // alone can't tell a fresh cell from one that shows the locked face.
    engine::Behaviour* m_Shown = nullptr;
    BusinessStatus m_Status = BusinessStatus::Locked;
    bool m_Disconnected = false;
    CostGetter m_BuyCost, m_UpgradeCost, m_ManagerCost;
    Action m_Buy, m_Upgrade, m_ManagerBuy;
    engine::Subscription m_BuySubscription, m_UpgradeSubscription, m_HireSubscription;
};

// Links one business to its cell while the cell is active.
class BusinessInitializerBehaviour final : public engine::Behaviour {
public:
    void SetBusiness(Business* business);
    Business* GetBusiness() const { return Alive() ? m_Business : nullptr; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // A raw pointer can't tell that its object is gone, so the token is tested as well. A weak
    // pointer that was never assigned also counts as expired, so a business without a token reads
    // as absent.
    bool Alive() const { return m_Business && !m_Lifetime.expired(); }
    void Link();
    void Unlink();

    Business* m_Business = nullptr;
    // Watches the lifetime without prolonging it; const void lets it observe an owner of whatever
    // type.
    std::weak_ptr<const void> m_Lifetime;
    bool m_Linked = false;
    ServerCooldown::Notice<>::HandlerId m_UpdateData = 0, m_UpdateIncome = 0, m_Disconnected = 0;
    ServerCooldown::Notice<std::string>::HandlerId m_Tick = 0;
    ServerCooldown::Notice<BusinessStatus>::HandlerId m_Status = 0;
    int m_Collect = -1;
};

}  // namespace BusinessSystem::UI
