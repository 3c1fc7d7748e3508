#pragma once

#include <memory>
#include <vector>

#include "di/Deps.h"
#include "frame/IUpdateDispatcher.h"

namespace ProjectUtils {

// Registers every bound update observer with the dispatcher: the plain ones at priority 0, then
// the prioritised ones, each in binding order. Bound single and non-lazy.
class UpdateObserversInstaller {
public:
    using Inject = di::Deps<IUpdateDispatcher, std::vector<std::shared_ptr<IUpdateDispatcher::IObserver>>,
                            std::vector<std::shared_ptr<IUpdateDispatcher::IPriorityObserver>>>;

    UpdateObserversInstaller(
        std::shared_ptr<IUpdateDispatcher> dispatcher,
        std::vector<std::shared_ptr<IUpdateDispatcher::IObserver>> observers,
        std::vector<std::shared_ptr<IUpdateDispatcher::IPriorityObserver>> priorityObservers);

private:
    std::vector<std::shared_ptr<IUpdateDispatcher::IObserver>> m_Observers;
    std::vector<std::shared_ptr<IUpdateDispatcher::IPriorityObserver>> m_PriorityObservers;
};

}  // namespace ProjectUtils
