/*
 * Turns each level gained into an analytics event, one handler for each reporting service. Both
 * listen as IInvestmentsHandler and take their reporter as an optional dependency, so a game
 * without that service simply sends nothing.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/quit/IAppsFlyerReporter.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "economy/investments/InvestmentsActivator.h"
#include "economy/investments/InvestmentsLibrary.h"
#include "frame/session/IReporter.h"

namespace InvestmentsSystem {

// "Invest" for every level gained: bought ("IAP") for a premium row, "Free" otherwise.
class StatisticsReportingInvestmentsHandler final : public IInvestmentsHandler {
public:
    using Inject = di::Deps<InvestmentsLibrary, di::Optional<Statistics::IReporter>>;
    StatisticsReportingInvestmentsHandler(std::shared_ptr<const InvestmentsLibrary> library,
                                          di::Optional<Statistics::IReporter> reporter)
        : m_Library(std::move(library)), m_Reporter(std::move(reporter)) {}

    // The new level is ignored: two grants of one item give two equal events.
    void OnActivate(const std::string& name, std::uint32_t) override {
        if (m_Reporter) {
            // A name without a catalogue row is not premium, so it is sent as "Free" instead of
            // being dropped.
            m_Reporter->LogEvent(
                "Invest",
                {{"type", std::string(m_Library->IsPremium(name) ? "IAP" : "Free")}, {"item", name}});
        }
    }

private:
    std::shared_ptr<const InvestmentsLibrary> m_Library;
    di::Optional<Statistics::IReporter> m_Reporter;
};

// Sends the name alone and needs no catalogue, so premium and free rows look the same here.
class AppsFlyerReportingInvestmentsHandler final : public IInvestmentsHandler {
public:
    using Inject = di::Deps<di::Optional<Statistics::IAppsFlyerReporter>>;
    explicit AppsFlyerReportingInvestmentsHandler(di::Optional<Statistics::IAppsFlyerReporter> reporter)
        : m_Reporter(std::move(reporter)) {}

    void OnActivate(const std::string& name, std::uint32_t) override {
        if (m_Reporter) {
            // These strings are the event's wire names; a changed spelling would start a separate
            // event in the reports.
            m_Reporter->LogEvent("investition_buy", {{"investition_id", name}});
        }
    }

private:
    di::Optional<Statistics::IAppsFlyerReporter> m_Reporter;
};

}  // namespace InvestmentsSystem
