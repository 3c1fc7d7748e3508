#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "collections/pets/model/PetsDispatcher.h"
#include "core/quit/AppsFlyerRegionReporter.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "frame/save/RecordHandler.h"
#include "frame/save/SaveRecord.h"
#include "frame/session/IReporter.h"

namespace PetsSystem {

// The pets already reported as earned by videos, over all lives.
class PetsStatistics {
public:
    // True, remembering it, the first time for the name.
    bool ReportBoughtForAds(const std::string& petName) { return m_PetsBoughtForAds.insert(petName).second; }
    std::vector<std::string> GetState() const {
        return {m_PetsBoughtForAds.begin(), m_PetsBoughtForAds.end()};
    }
    void Reset(const std::vector<std::string>& names) { m_PetsBoughtForAds = {names.begin(), names.end()}; }

private:
    std::set<std::string, std::less<>> m_PetsBoughtForAds;
};

// The record under "PetsStatistics".
struct PetsStatisticsState {
    std::vector<std::string> PetsBoughtForAds;
};

SAVE_RECORD(PetsStatisticsState, PetsBoughtForAds)

// Keeps the reported pets under "PetsStatistics"; every new life keeps them too.
class PetsStatisticsSaveHandler final
    : public SaveSystem::RecordHandler<PetsStatisticsSaveHandler, PetsStatisticsState> {
public:
    static constexpr std::string_view SaveKey = "PetsStatistics";

    using Inject = di::Deps<PetsStatistics>;
    explicit PetsStatisticsSaveHandler(std::shared_ptr<PetsStatistics> statistics)
        : m_Statistics(std::move(statistics)) {}

    PetsStatisticsState GetState() const { return {m_Statistics->GetState()}; }
    void SetState(const std::optional<PetsStatisticsState>& state) {
        m_Statistics->Reset(state ? state->PetsBoughtForAds : std::vector<std::string>{});
    }
    void Restart(const SaveSystem::RestartSettings&) override {}

private:
    std::shared_ptr<PetsStatistics> m_Statistics;
};

// "Pets" {"type": the source} for every pet level granted; skins are not reported.
class StatisticsPetsHandler final : public IPetsHandler {
public:
    static constexpr std::string_view EventName = "Pets";

    using Inject = di::Deps<di::Optional<Statistics::IReporter>>;
    explicit StatisticsPetsHandler(di::Optional<Statistics::IReporter> reporter)
        : m_Reporter(std::move(reporter)) {}

    void OnPetCollected(const std::string& name, std::uint32_t level, SourceType source) override;
    void OnSkinCollected(const std::string&, const std::string&, SourceType) override {}

private:
    std::shared_ptr<Statistics::IReporter> m_Reporter;
};

// "pet_" and the pet's name in lower case, the first time a pet is earned by videos over all lives.
class AppsFlyerStatisticsPetsHandler final : public IPetsHandler {
public:
    static constexpr std::string_view EventPrefix = "pet_";

    using Inject = di::Deps<di::Optional<Statistics::AppsFlyerRegionReporter>, PetsStatistics>;
    AppsFlyerStatisticsPetsHandler(di::Optional<Statistics::AppsFlyerRegionReporter> reporter,
                                   std::shared_ptr<PetsStatistics> statistics);

    void OnPetCollected(const std::string& name, std::uint32_t level, SourceType source) override;
    void OnSkinCollected(const std::string&, const std::string&, SourceType) override {}

private:
    std::shared_ptr<Statistics::AppsFlyerRegionReporter> m_Reporter;
    std::shared_ptr<PetsStatistics> m_Statistics;
};

}  // namespace PetsSystem
