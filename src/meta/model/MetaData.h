#pragma once

#include <string_view>
#include <vector>

#include "meta/model/GradableItemData.h"
#include "meta/model/QuestList.h"

namespace Meta::RocketLogic {

// The whole rocket: one for the application. Nobody replaces it; every load, new life and
// snapshot copies into it with Assign.
class MetaData {
public:
    std::vector<GradableItemData> GradableItems;
    double MetaProgressPercent = 0.0;
    bool IsMetaCompleted = false;

    // Members are values, so a copy shares nothing with its source.
    void Assign(const MetaData& other) { *this = other; }

    // The first item of the key, or null.
    const GradableItemData* FindItem(std::string_view key) const;
    GradableItemData* FindItem(std::string_view key);

    // A fresh rocket: one item per quest in the configuration's order, nothing bought.
    static MetaData CreateFresh(const QuestList& quests);
    // Fills an empty record from the configuration; a record with items stays as it is.
    void FillIfEmpty(const QuestList& quests);

    // One item per quest, as the rocket is built: a later copy of an item drops and the first
    // stands, so that copies of a finished part count for no progress. Logs what it dropped.
    void DropCopies();

    // floor(100 * quests with a bought grade / quests); 0 without quests.
    double CountProgressPercent() const;
    void UpdateProgressPercent() { MetaProgressPercent = CountProgressPercent(); }
};

template <class BasicJsonType>
void to_json(BasicJsonType& json, const MetaData& data) {
    json = BasicJsonType::object();
    json["GradableItems"] = data.GradableItems;
    json["MetaProgressPercent"] = data.MetaProgressPercent;
    json["IsMetaCompleted"] = data.IsMetaCompleted;
}

template <class BasicJsonType>
void from_json(const BasicJsonType& json, MetaData& data) {
    data = MetaData{};
    if (const auto it = json.find("GradableItems"); it != json.end() && it->is_array()) {
        data.GradableItems = it->template get<std::vector<GradableItemData>>();
    }
    if (const auto it = json.find("MetaProgressPercent"); it != json.end() && it->is_number()) {
        data.MetaProgressPercent = it->template get<double>();
    }
    data.IsMetaCompleted = json.value("IsMetaCompleted", false);
}

}  // namespace Meta::RocketLogic
