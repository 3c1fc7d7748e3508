#pragma once

#include <string>

#include "meta/model/MetaJson.h"
#include "platform/culture/Culture.h"

namespace Meta::RocketLogic {

// One grade of one quest: not bought, cooling (bought, not set) or set. The start of the cooling
// is kept once filled; the time granted against it only grows.
struct GradeData {
    std::string Key;
    bool IsBought = false;
    bool IsSetted = false;
    // Server time, no zone; the zero value means not started.
    platform::DateTime StartTime{};
    platform::TimeSpan ReducedTime{};

    bool IsCooling() const { return IsBought && !IsSetted; }
};

template <class BasicJsonType>
void to_json(BasicJsonType& json, const GradeData& grade) {
    json = BasicJsonType::object();
    json["Key"] = grade.Key;
    json["IsBought"] = grade.IsBought;
    json["IsSetted"] = grade.IsSetted;
    json["StartTime"] = MetaJson::DateToText(grade.StartTime);
    json["ReducedTime"] = MetaJson::DurationToText(grade.ReducedTime);
}

template <class BasicJsonType>
void from_json(const BasicJsonType& json, GradeData& grade) {
    grade = GradeData{};
    grade.Key = json.value("Key", std::string());
    grade.IsBought = json.value("IsBought", false);
    grade.IsSetted = json.value("IsSetted", false);
    grade.StartTime = MetaJson::TextToDate(json.value("StartTime", std::string()));
    grade.ReducedTime = MetaJson::TextToDuration(json.value("ReducedTime", std::string()))
                            .value_or(platform::TimeSpan::zero());
}

}  // namespace Meta::RocketLogic
