#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "meta/model/GradeData.h"

namespace Meta::RocketLogic {

// One quest's state: its grades in the quest's order and the grade chosen (empty: none).
struct GradableItemData {
    std::string Key;
    std::string SelectedGrade;
    std::vector<GradeData> Grades;

    // The first grade of the key, or null.
    const GradeData* FindGrade(std::string_view key) const {
        const auto it =
            std::find_if(Grades.begin(), Grades.end(), [key](const GradeData& g) { return g.Key == key; });
        return it == Grades.end() ? nullptr : &*it;
    }
    GradeData* FindGrade(std::string_view key) {
        return const_cast<GradeData*>(static_cast<const GradableItemData&>(*this).FindGrade(key));
    }
    bool HasBoughtGrade() const {
        return std::any_of(Grades.begin(), Grades.end(), [](const GradeData& g) { return g.IsBought; });
    }
    // The selected grade exists, is bought and is set.
    bool IsFinished() const {
        const GradeData* grade = SelectedGrade.empty() ? nullptr : FindGrade(SelectedGrade);
        return grade && grade->IsBought && grade->IsSetted;
    }
};

template <class BasicJsonType>
void to_json(BasicJsonType& json, const GradableItemData& item) {
    json = BasicJsonType::object();
    json["Key"] = item.Key;
    json["SelectedGrade"] = item.SelectedGrade;
    json["Grades"] = item.Grades;
}

template <class BasicJsonType>
void from_json(const BasicJsonType& json, GradableItemData& item) {
    item = GradableItemData{};
    item.Key = json.value("Key", std::string());
    // An absent selection and a null one both mean none.
    if (const auto it = json.find("SelectedGrade"); it != json.end() && it->is_string()) {
        item.SelectedGrade = it->template get<std::string>();
    }
    if (const auto it = json.find("Grades"); it != json.end() && it->is_array()) {
        item.Grades = it->template get<std::vector<GradeData>>();
    }
}

}  // namespace Meta::RocketLogic
