/*
 * Turns business callbacks into "Business" events, in two shapes: a level event for purchases and
 * upgrades, and a hire event with the type of manager. Callbacks bring only a name, so the handler
 * looks up the business's order and upgrade number in the manager. If the manager is gone, the
 * name is unknown or there is no reporter, nothing is sent.
 */
#pragma once

#include <memory>
#include <string>

#include "di/Deps.h"
#include "di/Optional.h"
#include "economy/model/BusinessManager.h"
#include "economy/model/IBusinessHandler.h"
#include "frame/session/IReporter.h"

namespace BusinessSystem {

// The analytics event "Business": purchases, every tenth upgrade and the hires.
class StatisticsBusinessHandler final : public IBusinessHandler {
public:
    static constexpr std::string_view EventName = "Business";

    using Inject = di::Deps<BusinessManager, di::Optional<Statistics::IReporter>>;
    StatisticsBusinessHandler(std::shared_ptr<const BusinessManager> manager,
                              di::Optional<Statistics::IReporter> reporter)
        : m_Manager(std::move(manager)), m_Reporter(std::move(reporter)) {}

    void OnBusinessBought(const std::string& name) override { ReportLevel(name); }
    void OnBusinessUpgraded(const std::string& name, std::uint32_t, bool) override { ReportLevel(name); }
    void OnManagerBought(const std::string& name) override { ReportManager(name, "Manager"); }
    void OnMegaManagerBought(const std::string& name) override { ReportManager(name, "MegaManager"); }
    void OnAutoCollectBought() override {}

private:
    // Reads the upgrade number from the manager, not from the callback, so the data must be
    // updated before handlers are called. A purchase passes the test because 0 % 10 is 0; number
    // 15 sends nothing and 20 sends Upgrade=2.
    void ReportLevel(const std::string& name) {
        // The locked pointer keeps the manager alive while data points into it.
        const auto manager = m_Manager.lock();
        const BusinessData* data = manager ? manager->GetBusinessData(name) : nullptr;
        if (data == nullptr || !m_Reporter || data->UpgradeNumber % 10 != 0) {
            return;
        }
        // The order is 0-based and reports count from 1: order 6 goes out as Number=7.
        m_Reporter->LogEvent(EventName,
                             {{"Number", static_cast<std::int32_t>(manager->GetBusinessOrder(name) + 1)},
                              {"Upgrade", static_cast<std::uint32_t>(data->UpgradeNumber / 10)}});
    }

    // Hires are reported whatever the upgrade number. The key here is "Business_number", not the
    // "Number" of level events.
    void ReportManager(const std::string& name, const char* type) {
        const auto manager = m_Manager.lock();
        if (!manager || manager->GetBusinessData(name) == nullptr || !m_Reporter) {
            return;
        }
        m_Reporter->LogEvent(
            EventName, {{"Business_number", static_cast<std::int32_t>(manager->GetBusinessOrder(name) + 1)},
                        {"Type", std::string(type)}});
    }

    // Weak: the manager's dispatcher holds this handler.
    std::weak_ptr<const BusinessManager> m_Manager;
    di::Optional<Statistics::IReporter> m_Reporter;
};

}  // namespace BusinessSystem
