/*
 * Fans one job event out to a list of handlers behind the interface they implement themselves, so
 * the processor holds one object and needs no loop.
 */
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/best/IJobHandler.h"
#include "di/Deps.h"

namespace GameCore {

// Every bound job handler, in binding order.
class JobHandlersDispatcher final : public IJobHandler {
public:
    using Inject = di::Deps<std::vector<std::shared_ptr<IJobHandler>>>;

    explicit JobHandlersDispatcher(std::vector<std::shared_ptr<IJobHandler>> handlers);

    void OnNewJob(std::string_view jobName) override;
    void OnNewBestJobInGame(std::string_view jobName) override;
    void OnNewBestJobInAllGames(std::string_view jobName) override;

private:
    // Filled at construction only; the dispatcher shares ownership of its handlers.
    std::vector<std::shared_ptr<IJobHandler>> m_Handlers;
};

}  // namespace GameCore
