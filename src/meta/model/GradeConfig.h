#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include "meta/model/MetaJson.h"
#include "platform/culture/Culture.h"

namespace Meta::RocketLogic {

// One grade a quest can be built in. Its key is unique over all grades: it names the part's
// picture and, after "ItemsTitles/", the grade's title.
struct GradeConfig {
    std::string Key;
    std::string ImageName;
    std::int32_t Cost = 0;
    platform::TimeSpan Cooldown{};
};

template <class BasicJsonType>
void to_json(BasicJsonType& json, const GradeConfig& grade) {
    json = BasicJsonType::object();
    json["Key"] = grade.Key;
    json["ImageName"] = grade.ImageName;
    json["Cost"] = grade.Cost;
    json["Cooldown"] = MetaJson::DurationToText(grade.Cooldown);
}

// A cooldown that is not a length is a configuration error.
template <class BasicJsonType>
void from_json(const BasicJsonType& json, GradeConfig& grade) {
    grade = GradeConfig{};
    grade.Key = json.at("Key").template get<std::string>();
    grade.ImageName = json.value("ImageName", std::string());
    grade.Cost = json.value("Cost", std::int32_t{0});
    const auto cooldown = MetaJson::TextToDuration(json.value("Cooldown", std::string("00:00:00")));
    if (!cooldown) {
        throw std::invalid_argument("grade " + grade.Key + ": unreadable cooldown");
    }
    grade.Cooldown = *cooldown;
}

}  // namespace Meta::RocketLogic
