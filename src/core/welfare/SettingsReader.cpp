/*
 * Turns the decay table into three period lists, one for each kind, and keeps them for the getters
 * to hand out by reference.
 */
#include "core/welfare/SettingsReader.h"

#include <memory>
#include <vector>

#include "core/welfare/WelfareDecay.h"
#include "core/welfare/WelfareDecaySettingsReader.h"

namespace GameCore {

SettingsReader::SettingsReader(std::vector<WelfareDecay::Period> healthPerMonth,
                               std::vector<WelfareDecay::Period> happinessPerMonth,
                               std::vector<WelfareDecay::Period> lifePerMonth)
    : m_HealthPerMonthDecay(std::move(healthPerMonth)),
      m_HappinessPerMonthDecay(std::move(happinessPerMonth)),
      m_LifePerMonthDecay(std::move(lifePerMonth)) {}

std::shared_ptr<SettingsReader> SettingsReader::FromTable(const ProjectUtils::CSVTable& table) {
    const WelfareDecaySettingsReader reader(table);
    // This form of Read drops the success flag: an unreadable row is left out and the block's
    // other rows are kept. A list that ends up empty meets the assertion in WelfareDecay's
    // constructor.
    auto health = reader.Read(WelfareDecaySettingsReader::Health);
    auto happiness = reader.Read(WelfareDecaySettingsReader::Happiness);
    auto life = reader.Read(WelfareDecaySettingsReader::LifeTime);
    return std::make_shared<SettingsReader>(std::move(health), std::move(happiness), std::move(life));
}

}  // namespace GameCore
