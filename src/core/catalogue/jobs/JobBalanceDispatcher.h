#pragma once

#include <memory>
#include <vector>

#include "core/catalogue/jobs/IJobBalanceHandler.h"
#include "di/Deps.h"

namespace CoreItems {

// The bound handlers in binding order, then those that add themselves at run time (screens,
// which remove themselves before they are destroyed).
class JobBalanceDispatcher {
public:
    using Inject = di::Deps<std::vector<std::shared_ptr<IJobBalanceHandler>>>;

    explicit JobBalanceDispatcher(std::vector<std::shared_ptr<IJobBalanceHandler>> handlers = {});

    // A handler already in the list is not added again.
    void AddHandler(IJobBalanceHandler* handler);
    void RemoveHandler(IJobBalanceHandler* handler);
    // A handler removed by an earlier one during the same call is not told.
    void OnBalanceChanged();

private:
    std::vector<std::shared_ptr<IJobBalanceHandler>> m_Bound;
    std::vector<IJobBalanceHandler*> m_Handlers;
};

}  // namespace CoreItems
