#pragma once

#include <string_view>
#include <vector>

#include "meta/model/GradeConfig.h"

namespace Meta::RocketLogic {

// The resource "GradesConfig", in the order of the text.
struct GradesList {
    std::vector<GradeConfig> Grades;

    // The first grade of the key, or null.
    const GradeConfig* Find(std::string_view key) const {
        for (const GradeConfig& grade : Grades) {
            if (grade.Key == key) {
                return &grade;
            }
        }
        return nullptr;
    }
};

template <class BasicJsonType>
void to_json(BasicJsonType& json, const GradesList& list) {
    json = BasicJsonType::object();
    json["Grades"] = list.Grades;
}

template <class BasicJsonType>
void from_json(const BasicJsonType& json, GradesList& list) {
    list.Grades = json.at("Grades").template get<std::vector<GradeConfig>>();
}

}  // namespace Meta::RocketLogic
