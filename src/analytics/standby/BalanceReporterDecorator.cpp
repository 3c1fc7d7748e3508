/*
 * Passes events on to the wrapped reporter and puts the current balance in on the way, unless the
 * event is exempt or already carries an amount.
 */
#include "analytics/standby/BalanceReporterDecorator.h"

#include <stdexcept>

namespace Statistics {

BalanceReporterDecorator::BalanceReporterDecorator(std::shared_ptr<IReporter> reporter,
                                                   std::shared_ptr<const GameCore::Balance> balance,
                                                   std::vector<std::string> ignoredEvents)
    : m_Reporter(std::move(reporter)),
      m_Balance(std::move(balance)),
      m_IgnoredEvents(ignoredEvents.begin(), ignoredEvents.end()) {
    // Both pointers are used later without a check, so a null one is refused here.
    if (!m_Reporter || !m_Balance) {
        throw std::invalid_argument("BalanceReporterDecorator: the reporter and the balance are required");
    }
}

void BalanceReporterDecorator::LogEvent(std::string_view eventName, const Parameters& parameters) {
    if (m_IgnoredEvents.contains(eventName) || parameters.Contains(MoneyParameter)) {
        m_Reporter->LogEvent(eventName, parameters);
        return;
    }
    // The caller's map is const, so the amount goes into a copy.
    Parameters withMoney = parameters;
    withMoney.InsertOrAssign(MoneyParameter, m_Balance->Value().ToDouble());
    m_Reporter->LogEvent(eventName, withMoney);
}

}  // namespace Statistics
