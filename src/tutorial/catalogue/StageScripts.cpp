#include "tutorial/catalogue/StageScripts.h"

#include <map>
#include <string>

#include "economy/bank/Bank.h"
#include "economy/bank/BankDispatcher.h"
#include "platform/Clocks.h"
#include "rewards/notifications/Notifications.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/dialogs/IDialogPresenter.h"
#include "tutorial/catalogue/StagesCatalogue.h"
#include "tutorial/catalogue/TutorialInstallers.h"
#include "tutorial/controls/BankTutorialController.h"
#include "tutorial/goals/Goals.h"
#include "tutorial/items/CoreItemsInfo.h"
#include "tutorial/scripts/BankStageScripts.h"
#include "tutorial/scripts/NotificationsStageScript.h"
#include "tutorial/stages/TutorialProgress.h"

namespace Tutorial {

namespace {

std::shared_ptr<IScript> Notifications(di::Container& context) {
    return std::make_shared<NotificationsStageScript>(
        context.Resolve<PushNotifications::INotifications>(), context.Resolve<GameView::DialogManager>(),
        context.Resolve<PushNotifications::State>(), context.Resolve<TutorialProgress>(),
        context.Resolve<CoreItemsInfo>(), std::string(NotificationsStageScript::TriggerItemName),
        context.Resolve<platform::ILocalClock>());
}

std::shared_ptr<IScript> BankIntro(di::Container& context) {
    return std::make_shared<BankIntroStageScript>(
        context.Resolve<BankTutorialController>(), context.Resolve<GameView::DialogManager>(),
        context.Resolve<CoreItemsInfo>(), BankTutorialInstaller::Settings(),
        context.Resolve<ProjectUtils::UpdateDispatcher>(), std::string(StagesCatalogue::BankTriggerItem));
}

std::shared_ptr<IScript> Bank(di::Container& context) {
    return std::make_shared<BankStageScript>(context.Resolve<BankTutorialController>(),
                                             context.Resolve<GameView::IDialogPresenter>(),
                                             BankTutorialInstaller::Settings());
}

std::shared_ptr<IScript> GoalDeposit(di::Container& context) {
    return std::make_shared<GoalDepositStageScript>(
        context.Resolve<BankTutorialController>(), context.Resolve<GoalsSystem::GoalsList>(),
        context.Resolve<BankSystem::Bank>(), context.Resolve<GameView::IDialogPresenter>(),
        context.Resolve<BankSystem::BankDispatcher>());
}

std::shared_ptr<IScript> BankStars(di::Container&) {
    return std::make_shared<BankStarsStageScript>();
}

const std::map<std::string, StageScripts::Factory, std::less<>>& Scripts() {
    // Each stage's script comes with its own feature and takes its place here.
    static const std::map<std::string, StageScripts::Factory, std::less<>> scripts{
        {"Notifications", &Notifications}, {"BankIntro", &BankIntro}, {"Bank", &Bank},
        {"GoalDeposit", &GoalDeposit},     {"BankStars", &BankStars},
    };
    return scripts;
}

}  // namespace

const StageScripts::Factory* StageScripts::Find(std::string_view stage) {
    const auto& scripts = Scripts();
    auto it = scripts.find(stage);
    return it == scripts.end() ? nullptr : &it->second;
}

}  // namespace Tutorial
