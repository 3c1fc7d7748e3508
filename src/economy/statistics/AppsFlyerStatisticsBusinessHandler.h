/*
 * Sends an attribution event named "manager" for a manager or mega manager hire and ignores
 * purchases, upgrades and auto-collect. Both hire callbacks end in Report, which differs only in
 * the "type" value.
 */
#pragma once

#include <memory>
#include <string>

#include "core/quit/IAppsFlyerReporter.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "economy/model/IBusinessHandler.h"

namespace BusinessSystem {

// The attribution event "manager" for every hire.
class AppsFlyerStatisticsBusinessHandler final : public IBusinessHandler {
public:
    using Inject = di::Deps<di::Optional<Statistics::IAppsFlyerReporter>>;
    explicit AppsFlyerStatisticsBusinessHandler(di::Optional<Statistics::IAppsFlyerReporter> reporter)
        : m_Reporter(std::move(reporter)) {}

    void OnBusinessBought(const std::string&) override {}
    void OnBusinessUpgraded(const std::string&, std::uint32_t, bool) override {}
    void OnManagerBought(const std::string&) override { Report("Manager"); }
    void OnMegaManagerBought(const std::string&) override { Report("MegaManager"); }
    void OnAutoCollectBought() override {}

private:
    // The business name is not passed on, so two hires of one kind give identical events. Without
    // a reporter the hire is dropped, not queued.
    void Report(const char* type) {
        if (m_Reporter) {
            m_Reporter->LogEvent("manager", {{"type", type}});
        }
    }

    di::Optional<Statistics::IAppsFlyerReporter> m_Reporter;
};

}  // namespace BusinessSystem
