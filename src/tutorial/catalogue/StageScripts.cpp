#include "tutorial/catalogue/StageScripts.h"

#include <map>
#include <string>
#include <utility>

#include "platform/Clocks.h"
#include "rewards/notifications/Notifications.h"
#include "shell/dialogs/DialogManager.h"
#include "tutorial/items/CoreItemsInfo.h"
#include "tutorial/scripts/BalanceInfoStageScript.h"
#include "tutorial/scripts/LifeStageScripts.h"
#include "tutorial/scripts/NotificationsStageScript.h"
#include "tutorial/scripts/SellTransportStage.h"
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

// The lessons of a life's later situations, the tutorial on or off.
std::shared_ptr<IScript> MakeWishesScript(di::Container& context) {
    return std::make_shared<WishesStageScript>(context.Resolve<WishesSystem::Wishes>(),
                                               context.Resolve<ProjectUtils::UpdateDispatcher>());
}

std::shared_ptr<IScript> MakeSellTransportScript(di::Container& context) {
    return std::make_shared<SellTransportStage>(context.Resolve<GameCore::Inventory>());
}

std::shared_ptr<IScript> MakeWelfareScript(di::Container& context, std::string item,
                                           std::shared_ptr<const GameCore::Welfare> welfare) {
    return std::make_shared<WelfareStageScript>(std::move(item), std::move(welfare),
                                                context.Resolve<GameCore::WelfareDynamic>(),
                                                context.Resolve<WelfareItemsInfo>());
}

std::shared_ptr<IScript> MakeHealthScript(di::Container& context) {
    return MakeWelfareScript(context, "Health1", context.Resolve<GameCore::WelfareGroup>()->Health());
}

std::shared_ptr<IScript> MakeHappinessScript(di::Container& context) {
    return MakeWelfareScript(context, "Happiness1", context.Resolve<GameCore::WelfareGroup>()->Happiness());
}

std::shared_ptr<IScript> MakeBalanceInfoScript(di::Container& context) {
    return std::make_shared<BalanceInfoStageScript>(context.Resolve<PaymentsSystem::PaymentsList>());
}

std::shared_ptr<IScript> MakeStoreScript(di::Container&) {
    return std::make_shared<StoreStageScript>();
}

std::shared_ptr<IScript> MakeLifeTimeScript(di::Container& context) {
    // A tenth below the critical welfare, kept in single precision.
    const auto target =
        static_cast<float>(context.Resolve<GameCore::WelfareDynamic>()->GetCriticalValue01() - 0.1);
    return std::make_shared<LifeTimeStageScript>(context.Resolve<GameCore::WelfareGroup>(), target);
}

std::shared_ptr<IScript> MakeYearsLeftScript(di::Container& context) {
    return std::make_shared<YearsLeftStageScript>(context.Resolve<GameCore::LifeTime>());
}

std::shared_ptr<IScript> MakeDialogScript(di::Container& context) {
    return std::make_shared<DialogStageScript>(context.Resolve<CoreItemsInfo>(),
                                               std::string(DialogStageScript::ItemName));
}

const std::map<std::string, StageScripts::Factory, std::less<>>& Scripts() {
    // Each stage's script comes with its own feature and takes its place here.
    static const std::map<std::string, StageScripts::Factory, std::less<>> scripts{
        {"Notifications", &Notifications},
        {"Wishes", &MakeWishesScript},
        {"SellTransport", &MakeSellTransportScript},
        {"Health", &MakeHealthScript},
        {"Happiness", &MakeHappinessScript},
        {"BalanceInfo", &MakeBalanceInfoScript},
        {"Store", &MakeStoreScript},
        {"LifeTime", &MakeLifeTimeScript},
        {"YearsLeft", &MakeYearsLeftScript},
        {"Dialog", &MakeDialogScript},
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
