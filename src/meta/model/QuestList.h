#pragma once

#include <nlohmann/json.hpp>
#include <vector>

#include "meta/model/QuestConfig.h"

namespace Meta::RocketLogic {

// The resource "QuestsConfig". Its order numbers the quests and orders a fresh rocket.
struct QuestList {
    std::vector<QuestConfig> QuestConfigs;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(QuestList, QuestConfigs)

}  // namespace Meta::RocketLogic
