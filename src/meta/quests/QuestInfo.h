#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "frame/Worker.h"
#include "meta/model/GradeConfig.h"
#include "meta/model/MetaData.h"
#include "meta/progress/MetaQuestDispatcher.h"
#include "meta/quests/ICurrencyController.h"
#include "meta/quests/IGradeSelectPanel.h"
#include "meta/quests/IQuestVisualisator.h"
#include "util/time/cooldown/IServerTime.h"
#include "util/time/cooldown/RealtimeCooldown.h"

namespace Meta::RocketLogic {

// Everything a quest is given. Its state is the item of its key in the shared rocket record,
// looked up at every use: a load or the cheat panel copies a new rocket into that record.
struct QuestInfo {
    std::shared_ptr<ServerCooldown::IServerTime> ServerTime;
    std::shared_ptr<ServerCooldown::RealtimeCooldown> CooldownTimer;
    std::shared_ptr<ICurrencyController> CurrencyController;
    std::shared_ptr<MetaSceneIntegration::MetaQuestDispatcher> EventsDispatcher;
    std::shared_ptr<IQuestVisualisator> Visualisator;
    // In the quest's order of grade keys.
    std::vector<GradeConfig> Grades;
    std::shared_ptr<MetaData> Meta;
    std::string QuestKey;
    std::shared_ptr<IGradeSelectPanel> SelectPanel;
    // Opens the stars store.
    std::function<void()> OpenStarsStore;
    // Runs the wait between tries while the server time is unknown.
    std::shared_ptr<ProjectUtils::Worker> Worker;
};

}  // namespace Meta::RocketLogic
