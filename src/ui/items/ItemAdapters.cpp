/*
 * Works out what an item cell shows: its state, payment and timer, and for jobs the hidden look
 * and the quit, check and completed marks. The factory collects an item's requirements and timer
 * by name and hands them to an adapter, which asks the shared state resolver on each call and
 * stores no state of its own. The two job components keep the item given to SetItem and derive
 * their visibility from it again on each UpdateView. Hiding compares places in the job library,
 * while quitting depends on the current job and the tutorial.
 */
#include "ui/items/ItemAdapters.h"

#include "core/items/ItemsNames.h"
#include "values/Assert.h"

namespace ItemsViewIntegration {

using ItemsView::InventoryItem;
using ItemsView::Payment;
using ItemsView::PaymentType;

InventoryItemAdapter::InventoryItemAdapter(std::string name, std::string category, Payment payment,
                                           std::vector<RequirementsView::RequirementPtr> requirements,
                                           ItemsRequirements::RequirementPtr requirement,
                                           std::shared_ptr<const GameCore::ItemsStateResolver> stateResolver,
                                           std::shared_ptr<const PaymentsSystem::IncomeBooster> incomeBooster,
                                           std::shared_ptr<TimerView::ITimer> timer)
    : InventoryItem(std::move(name), std::move(category)),
      m_Payment(payment),
      m_Requirements(std::move(requirements)),
      m_Requirement(std::move(requirement)),
      m_StateResolver(std::move(stateResolver)),
      m_IncomeBooster(std::move(incomeBooster)),
      m_Timer(std::move(timer)) {
    // Only these two are required. The income booster and the timer may be null, which GetPayment
    // and SpeedUp allow for.
    DebugUtils::Assert::IsNotNull(m_Requirement);
    DebugUtils::Assert::IsNotNull(m_StateResolver);
}

// The first match wins, so the order is the priority: an item that is both active and premium
// reports Active, and an available speed-up outranks both. The requirement counts only when none
// of the earlier checks applies.
InventoryItem::State InventoryItemAdapter::GetState() const {
    if (auto speedUp = SpeedUp(); speedUp != nullptr && speedUp->IsAvailable()) {
        return State::SpeedUp;
    }
    if (m_StateResolver->IsActive(Name())) {
        return State::Active;
    }
    if (m_StateResolver->IsPremium(Name())) {
        return State::Premium;
    }
    if (m_StateResolver->IsLocked(Name())) {
        return State::Locked;
    }
    return m_Requirement->IsFullFilled() ? State::Available : State::NotAvailable;
}

bool InventoryItemAdapter::IsHidden() const {
    // A fulfilled requirement reveals the item even while the resolver still calls it hidden.
    return m_StateResolver->IsHidden(Name()) && !m_Requirement->IsFullFilled();
}

std::shared_ptr<TimerView::ISpeedUp> InventoryItemAdapter::SpeedUp() const {
    // Null both when there is no timer and when the timer cannot be sped up; otherwise the result
    // shares ownership with m_Timer.
    return std::dynamic_pointer_cast<TimerView::ISpeedUp>(m_Timer);
}

Payment InventoryItemAdapter::GetPayment() const {
    // Jobs return before the state is looked at, so their income reads the same in each state. A
    // monthly part of 100 with a multiplier of 1.5 gives 150; without a booster it stays 100.
    if (Category() == ItemsDefinition::ItemsCategory::Job) {
        double multiplier =
            m_IncomeBooster ? m_IncomeBooster->GetMultiplier(ItemsDefinition::ItemsCategory::Job) : 1.0;
        return Payment(PaymentType::Income, ProjectUtils::BigNumber(0),
                       m_Payment.MonthlyPart.Value * multiplier, 0);
    }
    switch (GetState()) {
        case State::Active:
        case State::SpeedUp:
            return m_Payment.TakeMonthlyPart();
        case State::Premium:
            // A premium item whose payment has a duration costs nothing here; one without a
            // duration keeps its monthly part.
            return m_Payment.HasDuration() ? Payment::Free : m_Payment.TakeMonthlyPart();
        case State::Locked:
            return Payment::Free;
        case State::Available:
        case State::NotAvailable:
            // Items not yet taken show the full payment. With no default label, a new State value
            // would end up there too.
            break;
    }
    return m_Payment;
}

InventoryItemsFactory::InventoryItemsFactory(
    std::shared_ptr<const RequirementsView::RequirementsLibrary> viewRequirementsLibrary,
    std::shared_ptr<const ItemsRequirements::Library> modelRequirementsLibrary,
    std::shared_ptr<const GameCore::ItemsStateResolver> stateResolver,
    std::shared_ptr<TimerView::ITimerFactory> timerFactory,
    std::shared_ptr<const PaymentsSystem::IncomeBooster> incomeBooster)
    : m_ViewRequirementsLibrary(std::move(viewRequirementsLibrary)),
      m_ModelRequirementsLibrary(std::move(modelRequirementsLibrary)),
      m_StateResolver(std::move(stateResolver)),
      m_TimerFactory(std::move(timerFactory)),
      m_IncomeBooster(std::move(incomeBooster)) {
    // The timer factory and the income booster are left unchecked because the items work without
    // them.
    DebugUtils::Assert::IsNotNull(m_ViewRequirementsLibrary);
    DebugUtils::Assert::IsNotNull(m_ModelRequirementsLibrary);
    DebugUtils::Assert::IsNotNull(m_StateResolver);
}

// Each call makes a new adapter with its own requirements, while the resolver and the booster are
// shared between items.
ItemsView::ItemPtr InventoryItemsFactory::Create(const std::string& name, const std::string& category,
                                                 const Payment& payment) const {
    return std::make_shared<InventoryItemAdapter>(
        name, category, payment, m_ViewRequirementsLibrary->GetRequirements(name),
        m_ModelRequirementsLibrary->GetAggregateRequirement(name), m_StateResolver, m_IncomeBooster,
        m_TimerFactory ? m_TimerFactory->Create(name) : nullptr);
}

JobHiddenState::JobHiddenState(std::shared_ptr<const GameCore::BestJobInfo> bestJobInfo,
                               std::shared_ptr<const CoreItems::JobLibrary> library,
                               std::string_view lastNeverHiddenJob)
    : m_BestJobInfo(std::move(bestJobInfo)), m_Library(std::move(library)) {
    DebugUtils::Assert::IsNotNull(m_BestJobInfo);
    DebugUtils::Assert::IsNotNull(m_Library);
    // Must follow the asserts, since it uses the library. If the last never hidden job has order
    // 0, hiding can start at order 1.
    m_HideJobsSinceOrder = m_Library->GetOrder(lastNeverHiddenJob) + 1;
}

bool JobHiddenState::CouldBeHidden(std::string_view jobName) const {
    return m_Library->GetOrder(jobName) >= m_HideJobsSinceOrder;
}

bool JobHiddenState::IsHidden(std::string_view jobName) const {
    // The comparison is strict, so the job right after the best one stays visible: with the best
    // at order 3, order 4 is shown and order 5 is hidden. The first condition keeps the earliest
    // jobs visible whatever the best job is.
    return CouldBeHidden(jobName) &&
           m_BestJobInfo->BestJobInCurrentGameOrder() + 1 < m_Library->GetOrder(jobName);
}

void HiddenJobItemBehaviour::SetItem(ItemsView::ItemPtr item) {
    m_Item = std::move(item);
    // Redraws at once, so the cell does not wait for the next update with the previous item's
    // look.
    UpdateView(false);
}

bool HiddenJobItemBehaviour::IsHidden() const {
    return m_State == nullptr || m_Item == nullptr || m_State->IsHidden(m_Item->Name());
}

// The two objects always get opposite values, and either may be left unassigned.
void HiddenJobItemBehaviour::UpdateView(bool) {
    bool hidden = IsHidden();
    if (m_HiddenState != nullptr) {
        m_HiddenState->SetActive(hidden);
    }
    if (m_NormalState != nullptr) {
        m_NormalState->SetActive(!hidden);
    }
}

JobQuitStatus::JobQuitStatus(std::shared_ptr<const GameCore::NextJobDetector> nextJobDetector,
                             std::shared_ptr<const Tutorial::ITutorialProgress> tutorialProgress,
                             std::shared_ptr<const ProjectUtils::GameState> gameState)
    : m_NextJobDetector(std::move(nextJobDetector)),
      m_TutorialProgress(std::move(tutorialProgress)),
      m_GameState(std::move(gameState)) {
    DebugUtils::Assert::IsNotNull(m_NextJobDetector);
    DebugUtils::Assert::IsNotNull(m_GameState);
}

bool JobQuitStatus::IsQuitAvailable(std::string_view itemName) const {
    // The empty check matters when there is no current job: an empty name would otherwise equal an
    // empty current name.
    if (m_NextJobDetector->GetCurrentJobName() != itemName || itemName.empty()) {
        return false;
    }
    // Without a tutorial feature the tutorial counts as passed.
    bool tutorialPassed = !m_GameState->ShowTutorial || m_TutorialProgress == nullptr ||
                          m_TutorialProgress->IsPassed(Tutorial::ITutorialProgress::MainPartEnd);
    return tutorialPassed;
}

void JobQuitButtonVisibilityBehaviour::SetItem(ItemsView::ItemPtr item) {
    // An item of another type becomes null here, which UpdateView takes as nothing to draw.
    m_Item = std::dynamic_pointer_cast<const InventoryItem>(item);
    UpdateView(false);
}

void JobQuitButtonVisibilityBehaviour::UpdateView(bool) {
    if (m_Item == nullptr) {
        return;
    }
    // The quit button outranks the other two marks, so at most one of the three is switched on. A
    // current job with an available speed-up reports SpeedUp, not Active, and so gets no check
    // mark.
    bool quit = m_QuitStatus != nullptr && m_QuitStatus->IsQuitAvailable(m_Item->Name());
    InventoryItem::State state = m_Item->GetState();
    if (m_QuitButton != nullptr) {
        m_QuitButton->SetActive(quit);
    }
    if (m_CheckIcon != nullptr) {
        m_CheckIcon->SetActive(state == InventoryItem::State::Active && !quit);
    }
    if (m_CompletedFrame != nullptr) {
        m_CompletedFrame->SetActive(state == InventoryItem::State::Locked && !quit);
    }
}

void HiddenJobInstaller::InstallBindings(di::Container& container) {
    container.Bind<JobHiddenState>()
        .FromMethod([](di::Container& context) {
            // Built by hand because the constructor takes a job name besides its services.
            // JobQuitStatus needs only services and is bound directly through its Inject list.
            return std::make_shared<JobHiddenState>(context.Resolve<GameCore::BestJobInfo>(),
                                                    context.Resolve<CoreItems::JobLibrary>(),
                                                    ItemsDefinition::ItemsNames::Job(0, 0));
        })
        .AsSingle();
    container.Bind<JobQuitStatus>().AsSingle();
}

}  // namespace ItemsViewIntegration
