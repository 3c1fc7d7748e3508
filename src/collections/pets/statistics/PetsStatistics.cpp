/*
 * Turns granted pets into analytics events through two independent handlers. One logs the source
 * of every grant; the other logs an event named after the pet, and asks the shared PetsStatistics
 * whether that pet was already counted. Either reporter may be absent, and nothing is sent through
 * it then.
 */
#include "collections/pets/statistics/PetsStatistics.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "values/Assert.h"

namespace PetsSystem {

void StatisticsPetsHandler::OnPetCollected(const std::string&, std::uint32_t, SourceType source) {
    if (!m_Reporter) {
        return;
    }
    Statistics::IReporter::Parameters parameters;
    parameters["type"] = std::string(SourceTypeName(source));
    m_Reporter->LogEvent(EventName, parameters);
}

AppsFlyerStatisticsPetsHandler::AppsFlyerStatisticsPetsHandler(
    di::Optional<Statistics::AppsFlyerRegionReporter> reporter, std::shared_ptr<PetsStatistics> statistics)
    : m_Reporter(std::move(reporter)), m_Statistics(std::move(statistics)) {
    DebugUtils::Assert::IsNotNull(m_Statistics);
}

void AppsFlyerStatisticsPetsHandler::OnPetCollected(const std::string& name, std::uint32_t,
                                                    SourceType source) {
    // The order matters: the source is tested first, so a bought pet is not marked as reported. An
    // Ads grant is marked even when there is no reporter.
    if (source != SourceType::Ads || !m_Statistics->ReportBoughtForAds(name)) {
        return;
    }
    if (m_Reporter) {
        std::string event(EventPrefix);
        // Goat gives "pet_goat". The lambda takes an unsigned char because std::tolower is
        // undefined for negative values other than EOF.
        std::transform(name.begin(), name.end(), std::back_inserter(event),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        m_Reporter->LogEvent(event);
    }
}

}  // namespace PetsSystem
