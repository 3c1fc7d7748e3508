#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace Meta::RocketLogic {

// One rocket part or special step: its grades (the first is the base one) and the quests that
// must each have a bought grade before it can be started.
struct QuestConfig {
    std::string QuestKey;
    std::vector<std::string> GradeKeys;
    std::vector<std::string> Dependencies;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(QuestConfig, QuestKey, GradeKeys, Dependencies)

}  // namespace Meta::RocketLogic
