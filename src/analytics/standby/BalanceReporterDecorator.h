#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/money/Balance.h"
#include "frame/session/IReporter.h"

namespace Statistics {

// Adds the coin balance as "money" to every event but the ignored ones and those that have it
// (not bound in the game).
class BalanceReporterDecorator final : public IReporter {
public:
    static constexpr std::string_view MoneyParameter = "money";

    BalanceReporterDecorator(std::shared_ptr<IReporter> reporter,
                             std::shared_ptr<const GameCore::Balance> balance,
                             std::vector<std::string> ignoredEvents);

    void LogEvent(std::string_view eventName, const Parameters& parameters) override;
    void SetUserProps(const UserProps& properties) override { m_Reporter->SetUserProps(properties); }

private:
    std::shared_ptr<IReporter> m_Reporter;
    std::shared_ptr<const GameCore::Balance> m_Balance;
    std::set<std::string, std::less<>> m_IgnoredEvents;
};

}  // namespace Statistics
