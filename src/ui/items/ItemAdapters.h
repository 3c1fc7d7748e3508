/*
 * Connects item cells to the game's rules. The factory wraps an item's data in an adapter that
 * cells read through the InventoryItem interface, and two rule classes decide how job cells look.
 * The rule classes hold nothing about a particular cell, so one instance can serve many, while the
 * components keep the item of their own cell. Dependencies arrive through constructors or Init,
 * and those marked optional may be null. Init belongs before SetItem: an item set earlier is drawn
 * as if its rule were absent until the next update.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/best/BestJobInfo.h"
#include "core/catalogue/JobLibrary.h"
#include "core/payments/IncomeBooster.h"
#include "core/queries/ItemsStateResolver.h"
#include "core/queries/NextJobDetector.h"
#include "core/requirements/IRequirement.h"
#include "core/requirements/Library.h"
#include "di/Container.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/GameObject.h"
#include "frame/IUpdateDispatcher.h"
#include "frame/game/GameState.h"
#include "frame/objects/Injectable.h"
#include "ui/items/ItemTimers.h"
#include "ui/items/ItemsView.h"
#include "ui/items/RequirementsView.h"
#include "ui/items/TutorialProgress.h"
#include "util/views/IUpdateComponent.h"
#include "util/views/ObserverBehaviour.h"

namespace ItemsViewIntegration {

// A job, course or inventory item as its cell sees it; every answer is read live.
class InventoryItemAdapter final : public ItemsView::InventoryItem {
public:
    // Takes the requirements twice: the list is what the cell displays, while the single
    // requirement is what decides availability and hiding.
    InventoryItemAdapter(std::string name, std::string category, ItemsView::Payment payment,
                         std::vector<RequirementsView::RequirementPtr> requirements,
                         ItemsRequirements::RequirementPtr requirement,
                         std::shared_ptr<const GameCore::ItemsStateResolver> stateResolver,
                         std::shared_ptr<const PaymentsSystem::IncomeBooster> incomeBooster,
                         std::shared_ptr<TimerView::ITimer> timer);

    // Computed anew on each call, so two calls may differ; keep the result in a local when several
    // decisions must agree.
    State GetState() const override;
    // Returns a copy of the list, so a caller can change it without affecting the item, though the
    // requirements themselves are shared.
    std::vector<RequirementsView::RequirementPtr> GetRequirements() const override { return m_Requirements; }
    bool IsHidden() const override;
    // Null when the item was made without a timer.
    std::shared_ptr<TimerView::ITimer> Timer() const override { return m_Timer; }
    // The same object as Timer(), seen through its speed-up interface.
    std::shared_ptr<TimerView::ISpeedUp> SpeedUp() const override;
    // Depends on GetState for everything but jobs, so the payment can change during the item's
    // life.
    ItemsView::Payment GetPayment() const override;

    // The reference is valid only while the adapter lives.
    const ItemsRequirements::RequirementPtr& Requirement() const { return m_Requirement; }

private:
    // The payment as given at creation; GetPayment derives its answers from it and leaves it
    // unchanged.
    ItemsView::Payment m_Payment;
    std::vector<RequirementsView::RequirementPtr> m_Requirements;
    ItemsRequirements::RequirementPtr m_Requirement;
    std::shared_ptr<const GameCore::ItemsStateResolver> m_StateResolver;
    // Read for jobs only; null counts as a multiplier of 1.
    std::shared_ptr<const PaymentsSystem::IncomeBooster> m_IncomeBooster;
    std::shared_ptr<TimerView::ITimer> m_Timer;
};

// Makes the cell items of jobs, courses and inventory items.
class InventoryItemsFactory {
public:
    using Inject = di::Deps<RequirementsView::RequirementsLibrary, ItemsRequirements::Library,
                            GameCore::ItemsStateResolver, di::Optional<TimerView::ITimerFactory>,
                            PaymentsSystem::IncomeBooster>;
    // The parameters stand in the order of the Inject list above, so change the two together.
    InventoryItemsFactory(
        std::shared_ptr<const RequirementsView::RequirementsLibrary> viewRequirementsLibrary,
        std::shared_ptr<const ItemsRequirements::Library> modelRequirementsLibrary,
        std::shared_ptr<const GameCore::ItemsStateResolver> stateResolver,
        std::shared_ptr<TimerView::ITimerFactory> timerFactory,
        std::shared_ptr<const PaymentsSystem::IncomeBooster> incomeBooster);

    // The name is the key for both requirement lookups and for the timer; the category and payment
    // are passed on as given.
    ItemsView::ItemPtr Create(const std::string& name, const std::string& category,
                              const ItemsView::Payment& payment) const;

private:
    std::shared_ptr<const RequirementsView::RequirementsLibrary> m_ViewRequirementsLibrary;
    std::shared_ptr<const ItemsRequirements::Library> m_ModelRequirementsLibrary;
    std::shared_ptr<const GameCore::ItemsStateResolver> m_StateResolver;
    // When null, items are created without timers.
    std::shared_ptr<TimerView::ITimerFactory> m_TimerFactory;
    std::shared_ptr<const PaymentsSystem::IncomeBooster> m_IncomeBooster;
};

// Jobs drawn hidden while they lie more than one place beyond the best job of this life.
class JobHiddenState {
public:
    // The job name is read only during construction, so the view need not outlive the call.
    JobHiddenState(std::shared_ptr<const GameCore::BestJobInfo> bestJobInfo,
                   std::shared_ptr<const CoreItems::JobLibrary> library, std::string_view lastNeverHiddenJob);

    // The fixed half of the rule: it depends on the job's place in the library and not on the
    // player's progress.
    bool CouldBeHidden(std::string_view jobName) const;
    // The moving half: the answer can change as the best job advances, so ask again on each
    // redraw.
    bool IsHidden(std::string_view jobName) const;
    int HideJobsSinceOrder() const { return m_HideJobsSinceOrder; }

private:
    std::shared_ptr<const GameCore::BestJobInfo> m_BestJobInfo;
    std::shared_ptr<const CoreItems::JobLibrary> m_Library;
    // One past the order of the last never hidden job; the constructor body sets it and nothing
    // changes it later.
    int m_HideJobsSinceOrder;
};

// The hidden or the normal look of a job cell.
class HiddenJobItemBehaviour final : public engine::Behaviour,
                                     public ItemsView::IItemComponent,
                                     public ProjectUtils::IUpdateComponent,
                                     public ProjectUtils::Injectable<HiddenJobItemBehaviour> {
public:
    using Inject = di::Deps<di::Optional<JobHiddenState>>;
    void Init(di::Optional<JobHiddenState> state) { m_State = std::move(state); }

    // Plain pointers that this component does not delete; UpdateView skips those left null.
    engine::GameObject* m_HiddenState = nullptr;
    engine::GameObject* m_NormalState = nullptr;

    void SetItem(ItemsView::ItemPtr item) override;
    // Ignores the flag: the objects are switched at once.
    void UpdateView(bool animated) override;
    // True without a state or an item.
    bool IsHidden() const;

private:
    std::shared_ptr<const JobHiddenState> m_State;
    ItemsView::ItemPtr m_Item;
};

// Whether the current job may be quit: only once the main tutorial is over.
class JobQuitStatus {
public:
    using Inject = di::Deps<GameCore::NextJobDetector, di::Optional<Tutorial::ITutorialProgress>,
                            ProjectUtils::GameState>;
    // The tutorial progress may be null; the other two are asserted.
    JobQuitStatus(std::shared_ptr<const GameCore::NextJobDetector> nextJobDetector,
                  std::shared_ptr<const Tutorial::ITutorialProgress> tutorialProgress,
                  std::shared_ptr<const ProjectUtils::GameState> gameState);

    // True for the current job at most, so other cells get false whatever the tutorial's progress.
    bool IsQuitAvailable(std::string_view itemName) const;

private:
    std::shared_ptr<const GameCore::NextJobDetector> m_NextJobDetector;
    std::shared_ptr<const Tutorial::ITutorialProgress> m_TutorialProgress;
    std::shared_ptr<const ProjectUtils::GameState> m_GameState;
};

// The quit button, check mark and completed frame of a job cell.
class JobQuitButtonVisibilityBehaviour final
    : public ProjectUtils::ObserverBehaviour,
      public ItemsView::IItemComponent,
      public ProjectUtils::Injectable<JobQuitButtonVisibilityBehaviour> {
public:
    using Inject = di::Deps<ProjectUtils::IUpdateDispatcher, JobQuitStatus>;
    // Unsubscribing has to happen here: by the time the base destructor runs, m_Dispatcher is
    // destroyed and a call to Dispatcher() no longer reaches this override.
    ~JobQuitButtonVisibilityBehaviour() override { Unsubscribe(); }
    void Init(std::shared_ptr<ProjectUtils::IUpdateDispatcher> dispatcher,
              std::shared_ptr<JobQuitStatus> status) {
        m_Dispatcher = std::move(dispatcher);
        m_QuitStatus = std::move(status);
    }

    // Each of the three may stay null if the cell has no such element.
    engine::GameObject* m_QuitButton = nullptr;
    engine::GameObject* m_CheckIcon = nullptr;
    engine::GameObject* m_CompletedFrame = nullptr;

    void SetItem(ItemsView::ItemPtr item) override;
    // Does nothing without an item, leaving the three objects as they are.
    void UpdateView(bool animated) override;

protected:
    // Lends the pointer without ownership; null until Init has run.
    ProjectUtils::IUpdateDispatcher* Dispatcher() const override { return m_Dispatcher.get(); }

private:
    std::shared_ptr<ProjectUtils::IUpdateDispatcher> m_Dispatcher;
    std::shared_ptr<const JobQuitStatus> m_QuitStatus;
    // Narrowed to InventoryItem because UpdateView reads its State.
    std::shared_ptr<const ItemsView::InventoryItem> m_Item;
};

// Binds the hidden-job rule with "Job1.1" as the last job never hidden, and the job cells' quit
// status.
class HiddenJobInstaller final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override;
};

}  // namespace ItemsViewIntegration
