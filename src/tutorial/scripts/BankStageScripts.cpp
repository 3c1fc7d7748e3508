/*
 * Runs the bank lessons as routines that show the overlay, yield until a tap or a frame, and then
 * act on the bank through a shared BankTutorialController. A deposit lesson calls Start first,
 * because the target row and the deposit follow from what Start set, then yields to LeadToDeposit,
 * opens the deposit itself and calls Finish. The intro calls Start but not Finish, so the
 * controller stays active for the stage after it. Every way through a lesson reports the stage
 * finished, since the run moves on from that.
 */
#include "tutorial/scripts/BankStageScripts.h"

#include <string>
#include <utility>

#include "economy/bank/BankDepositReward.h"
#include "economy/bank/view/BankViewModel.h"
#include "shell/scene/layers/GameLayer.h"
#include "tutorial/overlay/TutorialLayer.h"
#include "values/Assert.h"

namespace Tutorial {

namespace {

// A screen may take a few frames to show its control (a list builds its rows, a dialog its
// buttons); without it the lesson goes on.
engine::Routine WaitShown(TutorialLayer& layer, std::string_view marker) {
    // Spends no frame when the control is already up and at most 60 otherwise. The caller is not
    // told which of the two ended the loop.
    for (int i = 0; i < BankMarkers::ShowFrames && !layer.IsInteractionAvailable(marker); ++i) {
        co_yield engine::NextFrame{};
    }
}

// From the main view's bank button to the target's row and the deposit dialog's open button. The
// taps on the bank button and on the open button only move the lesson on: the steps do the rest.
// The row's name lives in the caller's frame, which outlives this one.
engine::Routine LeadToDeposit(TutorialLayer& layer, std::string_view row) {
    layer.OpenMainLayer();
    layer.ShowBlackout();
    layer.Highlight(BankMarkers::Bank);
    layer.ShowPointer(BankMarkers::Bank);
    co_yield layer.WaitUserInteraction(BankMarkers::Bank, false);
    // With no row there is nothing to point at and no dialog to wait for, so the bank opens
    // without a location and the caller goes straight on to its deposit.
    if (row.empty()) {
        layer.OpenLayer(GameView::GameLayer::Bank);
        layer.HideAll();
        co_return;
    }
    layer.OpenLayer(BankView::BankGameLocation(std::string(row)));
    layer.HideAll();
    co_yield engine::EndOfFrame{};
    co_yield WaitShown(layer, row);
    layer.Highlight(row);
    layer.ShowPointer(row);
    // The true lets the tap through to the row. Nothing here opens the deposit dialog, so the
    // row's own press has to, and the wait for the open button comes after it.
    co_yield layer.WaitUserInteraction(row, true);
    layer.HideAll();
    co_yield engine::EndOfFrame{};
    co_yield WaitShown(layer, BankMarkers::Deposit);
    layer.ShowPointer(BankMarkers::Deposit);
    co_yield layer.WaitUserInteraction(BankMarkers::Deposit, false);
}

}  // namespace

BankIntroStageScript::BankIntroStageScript(std::shared_ptr<BankTutorialController> controller,
                                           std::shared_ptr<GameView::DialogManager> dialogManager,
                                           std::shared_ptr<const CoreItemsInfo> itemsInfo,
                                           BankTutorialSettings settings,
                                           std::shared_ptr<ProjectUtils::UpdateDispatcher> dispatcher,
                                           std::string triggerItemName)
    : m_Controller(std::move(controller)),
      m_DialogManager(std::move(dialogManager)),
      m_ItemsInfo(std::move(itemsInfo)),
      m_Settings(settings),
      m_Dispatcher(std::move(dispatcher)),
      m_TriggerItemName(std::move(triggerItemName)) {
    DebugUtils::Assert::IsNotNull(m_Controller);
    DebugUtils::Assert::IsNotNull(m_DialogManager);
    DebugUtils::Assert::IsNotNull(m_ItemsInfo);
    DebugUtils::Assert::IsNotNull(m_Dispatcher);
    DebugUtils::Assert::IsFalse(m_TriggerItemName.empty());
}

bool BankIntroStageScript::IsReady() {
    // The duration is passed in because Start may not have run yet, so the controller cannot be
    // relied on to hold this lesson's own.
    return m_ItemsInfo->IsActive(m_TriggerItemName) &&
           m_Controller->IsCurrencyAvailable(m_Settings.DepositValue.Type()) &&
           m_Controller->GetTargetDeposit(m_Settings.MinDuration) != nullptr;
}

engine::Routine BankIntroStageScript::GetSteps(TutorialLayer& layer) {
    // Start comes before Open so that the amount and its profit are set by the time the message
    // shows them.
    m_Controller->Start(m_Settings);
    layer.OpenMainLayer();
    m_DialogManager->Open(DialogName);
    while (m_DialogManager->IsAnimating()) {
        co_yield engine::NextFrame{};
    }
    co_yield layer.WaitUserInteraction(BankMarkers::Accept, true);
    layer.ReportStageFinished();
    // The bank's button opens with this stage passed.
    m_Dispatcher->Post();
}

BankStageScript::BankStageScript(std::shared_ptr<BankTutorialController> controller,
                                 std::shared_ptr<GameView::IDialogPresenter> dialogPresenter,
                                 BankTutorialSettings settings)
    : m_Controller(std::move(controller)),
      m_DialogPresenter(std::move(dialogPresenter)),
      m_Settings(settings) {
    DebugUtils::Assert::IsNotNull(m_Controller);
    DebugUtils::Assert::IsNotNull(m_DialogPresenter);
}

bool BankStageScript::IsReady() {
    return m_Controller->IsCurrencyAvailable(m_Settings.DepositValue.Type()) &&
           m_Controller->GetTargetDeposit(m_Settings.MinDuration) != nullptr;
}

engine::Routine BankStageScript::GetSteps(TutorialLayer& layer) {
    // Set here as well, so the lesson does not depend on the intro having run just before it.
    m_Controller->Start(m_Settings);
    const BankSystem::ConditionsPtr target = m_Controller->GetTargetDeposit(m_Settings.MinDuration);
    // Named before the wait: a temporary inside a yield's expression is not safe in a routine.
    const std::string row = target ? target->Name() : std::string();
    co_yield LeadToDeposit(layer, row);
    // Must come before OpenDeposit, which is refused when the balance is short. With 500 coins and
    // a deposit of 5000, the top-up adds 5000, the deposit takes them and 500 are left.
    if (!m_Controller->HoldsDepositValue()) {
        m_Controller->TopUpBalance();
    }
    m_Controller->OpenDeposit();
    m_DialogPresenter->Close();
    layer.HideAll();
    // Finish waits until the deposit is open, as OpenDeposit works from the amount Start set, and
    // it precedes the report so that the next stage finds the controller inactive.
    m_Controller->Finish();
    layer.ReportStageFinished();
}

GoalDepositStageScript::GoalDepositStageScript(std::shared_ptr<BankTutorialController> controller,
                                               std::shared_ptr<const GoalsSystem::GoalsList> goalsList,
                                               std::shared_ptr<BankSystem::Bank> bank,
                                               std::shared_ptr<GameView::IDialogPresenter> dialogPresenter,
                                               std::shared_ptr<BankSystem::BankDispatcher> dispatcher)
    : m_Controller(std::move(controller)),
      m_GoalsList(std::move(goalsList)),
      m_Bank(std::move(bank)),
      m_DialogPresenter(std::move(dialogPresenter)),
      m_BankDispatcher(std::move(dispatcher)) {
    // The bank is not checked here: GetSteps takes a null one to mean that there is no deposit and
    // ends the stage.
    DebugUtils::Assert::IsNotNull(m_Controller);
    DebugUtils::Assert::IsFalse(m_GoalsList.expired());
    DebugUtils::Assert::IsNotNull(m_DialogPresenter);
    DebugUtils::Assert::IsNotNull(m_BankDispatcher);
}

bool GoalDepositStageScript::IsReady() {
    // The lock keeps the list alive for the whole loop; a list that is gone means the stage is not
    // ready.
    const auto goals = m_GoalsList.lock();
    if (!goals) {
        return false;
    }
    for (const GoalsSystem::GoalPtr& goal : goals->GetAllCompletedGoals()) {
        // Goals without a reward are passed over, and one paid deposit is enough. Only the goals
        // are asked, so whether that deposit is still in the bank is left to GetSteps.
        if (goal->GetReward() && goal->GetReward()->Kind() == BankSystem::BankDepositReward::KindTag) {
            return true;
        }
    }
    return false;
}

bool GoalDepositStageScript::IsGoalDeposit(const BankSystem::Deposit& deposit) {
    using BankSystem::CurrencyType;
    const BankSystem::CurrencySet& values = deposit.GetValues();
    if (values.Has(CurrencyType::Tickets) &&
        values.Get(CurrencyType::Tickets).ToUnsigned() == TargetTicketValue) {
        return true;
    }
    // Reached without tickets and also with another number of them, so 30 tickets with 25 stars
    // match while 51 tickets with 24 stars do not.
    return values.Get(CurrencyType::Stars).ToUnsigned() == TargetStarValue;
}

engine::Routine GoalDepositStageScript::GetSteps(TutorialLayer& layer) {
    // The local pointer keeps the deposit alive after the bank drops it, as the refund, Start and
    // the reopening still read it. Only the last opened deposit is looked at, so a later one of
    // another kind ends the stage untouched.
    const BankSystem::DepositPtr deposit = m_Bank ? m_Bank->GetLastOpenedDeposit() : nullptr;
    if (!deposit || !IsGoalDeposit(*deposit)) {
        layer.ReportStageFinished();
        co_return;
    }
    // The removal has to come before GetTargetDeposit, which passes over rows that hold a deposit;
    // otherwise the lesson would lead to another row than the one the goal used.
    m_Bank->RemoveDeposit(deposit);
    m_BankDispatcher->OnClosed(*deposit);
    // The player opens it again by hand and pays the amounts then.
    m_Controller->GiveBack(*deposit);
    m_Controller->Start(*deposit);
    const BankSystem::ConditionsPtr target = m_Controller->GetTargetDeposit();
    const std::string row = target ? target->Name() : std::string();
    co_yield LeadToDeposit(layer, row);
    // A refusal here does not hold the stage back: the refunded amounts stay in the balances and
    // the stage still passes.
    m_Controller->OpenDeposit(deposit);
    m_DialogPresenter->Close();
    layer.HideAll();
    m_Controller->Finish();
    layer.ReportStageFinished();
}

engine::Routine BankStarsStageScript::GetSteps(TutorialLayer& layer) {
    // A named string, so that the text lasts across the waits that use it.
    const std::string speaker(Speaker);
    layer.ShowBlackout();
    co_yield layer.ShowDialogAndWait(speaker);
    layer.HideDialog();
    co_yield layer.HighlightPointAndWaitUserInteraction(BankMarkers::Bank, true);
    layer.HideAll();
    // HideAll has already run, so the screen behind stays uncovered for half a second before the
    // second message.
    co_yield engine::WaitForSeconds{0.5f};
    layer.ShowBlackout();
    co_yield layer.ShowDialogAndWait(speaker);
    layer.HideAll();
    layer.ReportStageFinished();
}

}  // namespace Tutorial
