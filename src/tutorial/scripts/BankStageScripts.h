#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "economy/bank/Bank.h"
#include "economy/bank/BankDispatcher.h"
#include "economy/bank/view/BankTemplates.h"
#include "frame/UpdateDispatcher.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/dialogs/IDialogPresenter.h"
#include "tutorial/controls/BankTutorialController.h"
#include "tutorial/dialogs/DialogName.h"
#include "tutorial/goals/Goals.h"
#include "tutorial/items/CoreItemsInfo.h"
#include "tutorial/stages/IScript.h"

namespace Tutorial {

// The bank lessons' markers: the main view's bank button, the deposit dialog's open button and
// the accept button of the bank's tutorial message. A deposit's row is marked by its row's name.
struct BankMarkers {
    static constexpr std::string_view Bank = BankView::BankTemplates::ButtonMarker;
    static constexpr std::string_view Deposit = BankView::BankTemplates::DepositMarker;
    static constexpr std::string_view Accept = BankView::BankTemplates::AcceptMarker;
    // Frames a lesson gives a screen to show the control it points at next.
    static constexpr int ShowFrames = 60;
};

// Once the trigger item is held and a deposit of the lesson's kind could open: the bank's tutorial
// message with the amount and what it earns. It leaves the lesson's amount set for the next stage.
class BankIntroStageScript final : public IScript {
public:
    static constexpr std::string_view DialogName = BankView::BankTemplates::TutorialDialog.Name;

    BankIntroStageScript(std::shared_ptr<BankTutorialController> controller,
                         std::shared_ptr<GameView::DialogManager> dialogManager,
                         std::shared_ptr<const CoreItemsInfo> itemsInfo, BankTutorialSettings settings,
                         std::shared_ptr<ProjectUtils::UpdateDispatcher> dispatcher,
                         std::string triggerItemName);

    bool IsReady() override;
    engine::Routine GetSteps(TutorialLayer& layer) override;

private:
    std::shared_ptr<BankTutorialController> m_Controller;
    std::shared_ptr<GameView::DialogManager> m_DialogManager;
    std::shared_ptr<const CoreItemsInfo> m_ItemsInfo;
    BankTutorialSettings m_Settings;
    std::shared_ptr<ProjectUtils::UpdateDispatcher> m_Dispatcher;
    std::string m_TriggerItemName;
};

// Leads the player from the bank button to the row and the deposit dialog, then opens the
// lesson's deposit. A balance short of the amount gets it as a gift first, so the deposit is paid.
class BankStageScript final : public IScript {
public:
    BankStageScript(std::shared_ptr<BankTutorialController> controller,
                    std::shared_ptr<GameView::IDialogPresenter> dialogPresenter,
                    BankTutorialSettings settings);

    bool IsReady() override;
    engine::Routine GetSteps(TutorialLayer& layer) override;

private:
    std::shared_ptr<BankTutorialController> m_Controller;
    std::shared_ptr<GameView::IDialogPresenter> m_DialogPresenter;
    BankTutorialSettings m_Settings;
};

// Once a goal paid a deposit as its reward: the player opens that deposit again by hand. The
// amounts go back to the balances before, so the player pays them once.
class GoalDepositStageScript final : public IScript {
public:
    static constexpr std::uint32_t TargetTicketValue = 50;
    static constexpr std::uint32_t TargetStarValue = 25;

    GoalDepositStageScript(std::shared_ptr<BankTutorialController> controller,
                           std::shared_ptr<const GoalsSystem::GoalsList> goalsList,
                           std::shared_ptr<BankSystem::Bank> bank,
                           std::shared_ptr<GameView::IDialogPresenter> dialogPresenter,
                           std::shared_ptr<BankSystem::BankDispatcher> dispatcher);

    bool IsReady() override;
    engine::Routine GetSteps(TutorialLayer& layer) override;
    // The goals' deposits: 50 tickets, or else 25 stars.
    static bool IsGoalDeposit(const BankSystem::Deposit& deposit);

private:
    std::shared_ptr<BankTutorialController> m_Controller;
    // Held weakly: through the reward consumer the goals reach the dispatchers whose handlers reach
    // the tutorial.
    std::weak_ptr<const GoalsSystem::GoalsList> m_GoalsList;
    std::shared_ptr<BankSystem::Bank> m_Bank;
    std::shared_ptr<GameView::IDialogPresenter> m_DialogPresenter;
    std::shared_ptr<BankSystem::BankDispatcher> m_BankDispatcher;
};

// After the rocket's introduction: the bank takes stars too.
class BankStarsStageScript final : public IScript {
public:
    static constexpr std::string_view Speaker = DialogName::Father;

    bool IsReady() override { return true; }
    engine::Routine GetSteps(TutorialLayer& layer) override;
};

}  // namespace Tutorial
