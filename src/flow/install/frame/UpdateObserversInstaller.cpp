#include "flow/install/frame/UpdateObserversInstaller.h"

#include "core/CharacterStateSaveHandler.h"
#include "frame/IUpdateDispatcher.h"

namespace ProjectUtils {

UpdateObserversInstaller::UpdateObserversInstaller(
    std::shared_ptr<IUpdateDispatcher> dispatcher,
    std::vector<std::shared_ptr<IUpdateDispatcher::IObserver>> observers,
    std::vector<std::shared_ptr<IUpdateDispatcher::IPriorityObserver>> priorityObservers)
    : m_Observers(std::move(observers)), m_PriorityObservers(std::move(priorityObservers)) {
    for (const auto& observer : m_Observers) {
        dispatcher->AddObserver(observer.get(), 0);
    }
    for (const auto& observer : m_PriorityObservers) {
        dispatcher->AddObserver(observer.get());
    }
}

}  // namespace ProjectUtils
