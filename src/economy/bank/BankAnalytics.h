/*
 * Two bank handlers that share one BankStatistics. The first raises the count of opened deposits
 * and reports openings and closings; the second reads that count and sends a milestone when it
 * falls in the configured range. For the same deposit the second must run after the first, which
 * the order of their bindings in the installer ensures.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/quit/AppsFlyerRegionReporter.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "economy/bank/BankStatistics.h"
#include "economy/bank/IBankHandler.h"
#include "frame/session/IReporter.h"
#include "platform/culture/Culture.h"

namespace BankSystem {

// "30min", "3hrs", "1 day", "7 days": the row's duration as the analytics name it.
std::string DurationText(platform::TimeSpan duration);

// Counts every deposit opened and reports one "Bank" event per currency put in or taken out.
class StatisticsBankHandler final : public IBankHandler {
public:
    static constexpr std::string_view EventName = "Bank";
    static constexpr std::string_view CountProperty = "bank_deposit";

    using Inject = di::Deps<BankStatistics, di::Optional<Statistics::IReporter>>;
    StatisticsBankHandler(std::shared_ptr<BankStatistics> statistics,
                          di::Optional<Statistics::IReporter> reporter)
        : m_Statistics(std::move(statistics)), m_Reporter(std::move(reporter)) {}

    void OnOpened(const Deposit& deposit) override;
    void OnClosed(const Deposit& deposit) override;

private:
    void Report(const Deposit& deposit, std::string_view status);

    // Written here and read by the milestone handler and the save, so they must all hold the same
    // object.
    std::shared_ptr<BankStatistics> m_Statistics;
    // Without a reporter the count still grows and nothing is sent.
    di::Optional<Statistics::IReporter> m_Reporter;
};

// "bank2" to "bank5" on the second to fifth deposit over all lives, for US players only.
class AppsFlyerStatisticsBankHandler final : public IBankHandler {
public:
    using Inject =
        di::Deps<AppsFlyerBankStatisticsSettings, BankStatistics,
                 di::Optional<Statistics::IAppsFlyerReporter>, di::Optional<Statistics::IRegionQuery>>;
    AppsFlyerStatisticsBankHandler(std::shared_ptr<const AppsFlyerBankStatisticsSettings> settings,
                                   std::shared_ptr<const BankStatistics> statistics,
                                   di::Optional<Statistics::IAppsFlyerReporter> reporter,
                                   di::Optional<Statistics::IRegionQuery> region)
        : m_Settings(std::move(settings)),
          m_Statistics(std::move(statistics)),
          m_Reporter(std::move(reporter), std::move(region)) {}

    void OnOpened(const Deposit&) override {
        // Already includes the deposit being opened: the second opening reads 2 and sends "bank2",
        // while the first reads 1 and the sixth reads 6, and neither sends anything.
        const std::uint32_t count = m_Statistics->CountOfDepositsOpenedInAllGames;
        if (m_Settings->Contains(count)) {
            m_Reporter.LogEvent("bank" + std::to_string(count));
        }
    }
    // Milestones follow openings, so collecting a deposit sends nothing.
    void OnClosed(const Deposit&) override {}

private:
    std::shared_ptr<const AppsFlyerBankStatisticsSettings> m_Settings;
    std::shared_ptr<const BankStatistics> m_Statistics;
    // OnOpened makes no region check itself; the region query handed to this reporter decides
    // whether an event goes out.
    Statistics::AppsFlyerRegionReporter m_Reporter;
};

}  // namespace BankSystem
