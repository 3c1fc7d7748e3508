/*
 * Answers which quests can be started by joining the configuration with the current rocket and
 * stars. Quests and grade costs are copied once in the constructor, so later changes to those
 * lists are not seen, while the rocket and the stars are read on every call.
 */
#include "meta/queries/QuestsAvailabilityInfo.h"

#include <algorithm>
#include <stdexcept>

namespace MetaGame {

using Meta::RocketLogic::GradableItemData;
using Meta::RocketLogic::GradeData;
using Meta::RocketLogic::QuestConfig;

QuestsAvailabilityInfo::QuestsAvailabilityInfo(
    di::Required<const Meta::RocketLogic::ICurrencyController> currency,
    di::Required<const Meta::RocketLogic::MetaData> data,
    di::Required<const Meta::RocketLogic::QuestList> quests,
    di::Required<const Meta::RocketLogic::GradesList> grades)
    : m_Currency(std::move(currency)), m_Data(std::move(data)), m_Quests(quests->QuestConfigs) {
    for (const auto& grade : grades->Grades) {
        // A repeated key would leave two possible costs for one grade, so construction fails
        // instead of keeping either.
        if (!m_Costs.emplace(grade.Key, grade.Cost).second) {
            throw std::invalid_argument("grade key used twice: " + grade.Key);
        }
    }
}

bool QuestsAvailabilityInfo::IsBought(const std::string& questKey) const {
    const GradableItemData* item = m_Data->FindItem(questKey);
    return item && item->HasBoughtGrade();
}

bool QuestsAvailabilityInfo::IsAvailable(const QuestConfig& quest) const {
    if (IsBought(quest.QuestKey)) {
        return false;
    }
    // A quest without dependencies passes, as all_of is true for an empty range.
    if (!std::all_of(quest.Dependencies.begin(), quest.Dependencies.end(),
                     [this](const std::string& key) { return IsBought(key); })) {
        return false;
    }
    const std::int32_t stars = m_Currency->GetValue();
    return std::any_of(quest.GradeKeys.begin(), quest.GradeKeys.end(), [&](const std::string& key) {
        const auto it = m_Costs.find(key);
        // A grade with no known cost cannot make the quest available, and neither can an empty
        // list of grades. A cost equal to the stars is enough.
        return it != m_Costs.end() && it->second <= stars;
    });
}

bool QuestsAvailabilityInfo::HasAvailableNewQuests() const {
    // One cooling grade in any item blocks every quest, whatever the stars would pay for.
    for (const GradableItemData& item : m_Data->GradableItems) {
        if (std::any_of(item.Grades.begin(), item.Grades.end(),
                        [](const GradeData& g) { return g.IsCooling(); })) {
            return false;
        }
    }
    return std::any_of(m_Quests.begin(), m_Quests.end(),
                       [this](const QuestConfig& q) { return IsAvailable(q); });
}

std::vector<std::string> QuestsAvailabilityInfo::GetAllAvailableNewQuests() const {
    std::vector<std::string> keys;
    for (const QuestConfig& quest : m_Quests) {
        if (IsAvailable(quest)) {
            keys.push_back(quest.QuestKey);
        }
    }
    return keys;
}

}  // namespace MetaGame
