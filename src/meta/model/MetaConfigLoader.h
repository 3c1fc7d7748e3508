#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/resources/Resources.h"
#include "meta/model/GradesList.h"
#include "meta/model/QuestList.h"

namespace Meta::RocketLogic {

// Reads the rocket's two configuration resources. A missing resource gives none; a text that is
// not the record raises the JSON library's error. Two grades of one key are refused
// (std::invalid_argument): the quests and the queries index the grades by key.
struct MetaConfigLoader {
    static constexpr std::string_view QuestsPath = "Config/QuestsConfig";
    static constexpr std::string_view GradesPath = "Config/GradesConfig";

    static std::optional<QuestList> LoadQuests(const engine::Resources& resources);
    static std::optional<GradesList> LoadGrades(const engine::Resources& resources);

    static QuestList ParseQuests(std::string_view text);
    static GradesList ParseGrades(std::string_view text);
};

}  // namespace Meta::RocketLogic
