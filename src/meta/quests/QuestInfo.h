#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "frame/Worker.h"
#include "meta/model/GradableItemData.h"
#include "meta/model/GradeConfig.h"
#include "meta/progress/MetaQuestDispatcher.h"
#include "meta/quests/ICurrencyController.h"
#include "meta/quests/IGradeSelectPanel.h"
#include "meta/quests/IQuestVisualisator.h"
#include "util/time/cooldown/IServerTime.h"
#include "util/time/cooldown/RealtimeCooldown.h"

namespace Meta::RocketLogic {

// Everything a quest is given. Data points into the shared rocket record.
struct QuestInfo {
    std::shared_ptr<ServerCooldown::IServerTime> ServerTime;
    std::shared_ptr<ServerCooldown::RealtimeCooldown> CooldownTimer;
    std::shared_ptr<ICurrencyController> CurrencyController;
    std::shared_ptr<MetaSceneIntegration::MetaQuestDispatcher> EventsDispatcher;
    std::shared_ptr<IQuestVisualisator> Visualisator;
    // In the quest's order of grade keys.
    std::vector<GradeConfig> Grades;
    GradableItemData* Data = nullptr;
    std::shared_ptr<IGradeSelectPanel> SelectPanel;
    // Opens the stars store.
    std::function<void()> OpenStarsStore;
    // Runs the wait between tries while the server time is unknown.
    std::shared_ptr<ProjectUtils::Worker> Worker;
};

}  // namespace Meta::RocketLogic
