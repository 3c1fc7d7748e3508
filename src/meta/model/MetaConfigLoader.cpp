/*
 * Turns the text of the two configuration resources into records; each Load method hands the text
 * it found to its Parse method, so a loaded text and a given one pass the same checks.
 */
#include "meta/model/MetaConfigLoader.h"

#include <set>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace Meta::RocketLogic {

QuestList MetaConfigLoader::ParseQuests(std::string_view text) {
    return nlohmann::json::parse(text).get<QuestList>();
}

GradesList MetaConfigLoader::ParseGrades(std::string_view text) {
    GradesList list = nlohmann::json::parse(text).get<GradesList>();
    std::set<std::string, std::less<>> keys;
    for (const GradeConfig& grade : list.Grades) {
        // The insert reports false for a key already seen, so the second of two equal keys throws
        // and no caller gets the list.
        if (!keys.insert(grade.Key).second) {
            throw std::invalid_argument("grade key used twice: " + grade.Key);
        }
    }
    return list;
}

std::optional<QuestList> MetaConfigLoader::LoadQuests(const engine::Resources& resources) {
    const auto text = resources.LoadText(QuestsPath);
    return text ? std::optional(ParseQuests(*text)) : std::nullopt;
}

std::optional<GradesList> MetaConfigLoader::LoadGrades(const engine::Resources& resources) {
    const auto text = resources.LoadText(GradesPath);
    return text ? std::optional(ParseGrades(*text)) : std::nullopt;
}

}  // namespace Meta::RocketLogic
