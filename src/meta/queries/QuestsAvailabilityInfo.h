#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "di/Deps.h"
#include "di/Required.h"
#include "meta/model/GradesList.h"
#include "meta/model/MetaData.h"
#include "meta/model/QuestList.h"
#include "meta/quests/ICurrencyController.h"

namespace MetaGame {

// Which quests can be started next: not bought, every dependency bought, and a grade the stars
// pay for.
class QuestsAvailabilityInfo {
public:
    using Inject = di::Deps<Meta::RocketLogic::ICurrencyController, Meta::RocketLogic::MetaData,
                            Meta::RocketLogic::QuestList, Meta::RocketLogic::GradesList>;

    QuestsAvailabilityInfo(di::Required<const Meta::RocketLogic::ICurrencyController> currency,
                           di::Required<const Meta::RocketLogic::MetaData> data,
                           di::Required<const Meta::RocketLogic::QuestList> quests,
                           di::Required<const Meta::RocketLogic::GradesList> grades);

    // False while a grade cools.
    bool HasAvailableNewQuests() const;
    // In configuration order, cooling or not.
    std::vector<std::string> GetAllAvailableNewQuests() const;

private:
    bool IsBought(const std::string& questKey) const;
    bool IsAvailable(const Meta::RocketLogic::QuestConfig& quest) const;

    std::shared_ptr<const Meta::RocketLogic::ICurrencyController> m_Currency;
    std::shared_ptr<const Meta::RocketLogic::MetaData> m_Data;
    std::vector<Meta::RocketLogic::QuestConfig> m_Quests;
    std::map<std::string, std::int32_t, std::less<>> m_Costs;
};

}  // namespace MetaGame
