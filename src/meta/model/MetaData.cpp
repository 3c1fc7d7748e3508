/*
 * Builds the rocket's record from the quest configuration, finds items in it and measures its
 * progress. The record is a plain list searched from the front, so with equal keys the first item
 * is the one found.
 */
#include "meta/model/MetaData.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Log.h"
#include "frame/save/SaveChecks.h"

namespace Meta::RocketLogic {

const GradableItemData* MetaData::FindItem(std::string_view key) const {
    const auto it = std::find_if(GradableItems.begin(), GradableItems.end(),
                                 [key](const GradableItemData& item) { return item.Key == key; });
    return it == GradableItems.end() ? nullptr : &*it;
}

GradableItemData* MetaData::FindItem(std::string_view key) {
    return const_cast<GradableItemData*>(static_cast<const MetaData&>(*this).FindItem(key));
}

MetaData MetaData::CreateFresh(const QuestList& quests) {
    MetaData data;
    for (const QuestConfig& quest : quests.QuestConfigs) {
        GradableItemData item;
        item.Key = quest.QuestKey;
        for (const std::string& grade : quest.GradeKeys) {
            item.Grades.push_back(GradeData{.Key = grade});
        }
        data.GradableItems.push_back(std::move(item));
    }
    return data;
}

void MetaData::FillIfEmpty(const QuestList& quests) {
    if (GradableItems.empty()) {
        // Assign replaces the whole record, so the stored progress and the completion flag return
        // to their defaults as well.
        Assign(CreateFresh(quests));
    }
}

void MetaData::DropCopies() {
    // The stored percentage is not recounted here; that takes a call of UpdateProgressPercent.
    if (const std::size_t copies = SaveSystem::DropLaterCopies(
            GradableItems, [](const GradableItemData& item) { return item.Key; })) {
        engine::Log::Warning("The saved rocket held " + std::to_string(copies) +
                             " copies of a part; the first of each stands");
    }
}

double MetaData::CountProgressPercent() const {
    if (GradableItems.empty()) {
        return 0.0;
    }
    const auto bought = std::count_if(GradableItems.begin(), GradableItems.end(),
                                      [](const GradableItemData& item) { return item.HasBoughtGrade(); });
    // Rounding down keeps 100 for the finished rocket: 2 of 3 quests give 66.67 and so 66. The
    // early return above avoids dividing by zero.
    return std::floor(100.0 * static_cast<double>(bought) / static_cast<double>(GradableItems.size()));
}

}  // namespace Meta::RocketLogic
