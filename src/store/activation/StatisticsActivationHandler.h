/*
 * Declares the handler that turns grants into purchase counts and events; the counts live in a
 * shared StatisticsState, which the statistics save handler also reads and writes.
 */
#pragma once

#include <memory>
#include <string_view>

#include "di/Deps.h"
#include "di/Optional.h"
#include "frame/session/IReporter.h"
#include "store/activation/IActivationHandler.h"
#include "store/activation/StatisticsState.h"

namespace StoreItemsActivation {

// Counts and reports the coins purchases of stars and tickets; paid items and bundles are not
// counted.
class StatisticsActivationHandler final : public IActivationHandler {
public:
    static constexpr std::string_view StarsEvent = "buy_hard_for_soft";
    static constexpr std::string_view TicketsEvent = "buy_ticket_for_soft";
    // Carries the running count of such purchases, not a clock time: the third one sends 3.
    static constexpr std::string_view TimeParameter = "time";

    using Inject = di::Deps<StatisticsState, di::Optional<Statistics::IReporter>>;

    StatisticsActivationHandler(std::shared_ptr<StatisticsState> state,
                                di::Optional<Statistics::IReporter> reporter)
        : m_State(std::move(state)), m_Reporter(std::move(reporter)) {}

    void OnActivated(const StoreItems::Item& item) override;

private:
    void Report(std::string_view eventName, std::int32_t count);

    std::shared_ptr<StatisticsState> m_State;
    // May be null; counting goes on without it and only the event is skipped.
    std::shared_ptr<Statistics::IReporter> m_Reporter;
};

}  // namespace StoreItemsActivation
