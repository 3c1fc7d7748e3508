/*
 * Builds an index of the quest list once, in the constructor, and answers order questions from it
 * without touching the list again. Grade keys are copied, so later changes to the list do not show
 * here. Both lookups go through the same map and report a missing key with NotFound instead of
 * throwing.
 */
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "di/Deps.h"
#include "di/Required.h"
#include "meta/model/QuestList.h"

namespace MetaGame {

// The quests' places in the configuration, counted from 0, and their grades' places in them.
class QuestsOrderInfo {
public:
    // Cannot be mistaken for a place, as places start at 0.
    static constexpr int NotFound = -1;

    using Inject = di::Deps<Meta::RocketLogic::QuestList>;

    explicit QuestsOrderInfo(di::Required<const Meta::RocketLogic::QuestList> quests) {
        // A key listed twice takes its later place.
        for (std::size_t i = 0; i < quests->QuestConfigs.size(); ++i) {
            const auto& quest = quests->QuestConfigs[i];
            // Assignment replaces the whole entry: for keys A, B, A the entry of A ends with place
            // 2 and the grades of the last A.
            m_Quests[quest.QuestKey] = Entry{static_cast<int>(i), quest.GradeKeys};
        }
    }

    int GetQuestOrder(std::string_view questId) const {
        const auto it = m_Quests.find(questId);
        return it == m_Quests.end() ? NotFound : it->second.Order;
    }
    // The place is within the quest's own grades: for a quest with Body1 and Body2, Body2 gives 1.
    // A grade key listed twice gives its first place, unlike a quest key.
    int GetUpgradeOrder(std::string_view questId, std::string_view upgradeId) const {
        const auto it = m_Quests.find(questId);
        if (it == m_Quests.end()) {
            return NotFound;
        }
        const auto& upgrades = it->second.Upgrades;
        for (std::size_t i = 0; i < upgrades.size(); ++i) {
            if (upgrades[i] == upgradeId) {
                return static_cast<int>(i);
            }
        }
        return NotFound;
    }

private:
    struct Entry {
        int Order = NotFound;
        std::vector<std::string> Upgrades;
    };
    // The transparent comparison lets find take a string_view without building a string.
    std::map<std::string, Entry, std::less<>> m_Quests;
};

}  // namespace MetaGame
