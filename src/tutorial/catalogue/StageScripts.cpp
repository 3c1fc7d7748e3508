#include "tutorial/catalogue/StageScripts.h"

#include <map>
#include <string>

#include "platform/Clocks.h"
#include "rewards/notifications/Notifications.h"
#include "shell/dialogs/DialogManager.h"
#include "tutorial/items/CoreItemsInfo.h"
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

const std::map<std::string, StageScripts::Factory, std::less<>>& Scripts() {
    // Each stage's script comes with its own feature and takes its place here.
    static const std::map<std::string, StageScripts::Factory, std::less<>> scripts{
        {"Notifications", &Notifications},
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
