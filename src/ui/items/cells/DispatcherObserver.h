#pragma once

#include <memory>

#include "di/Deps.h"
#include "frame/IUpdateDispatcher.h"
#include "frame/objects/Injectable.h"
#include "util/views/ObserverBehaviour.h"

namespace ItemsView {

// A view of the items screens that observes the update dispatcher the container gives it.
// TBase is the observer base (ObserverBehaviour or a value provider over it).
template <class TSelf, class TBase = ProjectUtils::ObserverBehaviour>
class DispatcherObserver : public TBase, public ProjectUtils::Injectable<TSelf> {
public:
    using Inject = di::Deps<ProjectUtils::IUpdateDispatcher>;
    ~DispatcherObserver() override { this->Unsubscribe(); }
    void Init(std::shared_ptr<ProjectUtils::IUpdateDispatcher> dispatcher) {
        m_Dispatcher = std::move(dispatcher);
    }

protected:
    ProjectUtils::IUpdateDispatcher* Dispatcher() const override { return m_Dispatcher.get(); }

private:
    std::shared_ptr<ProjectUtils::IUpdateDispatcher> m_Dispatcher;
};

}  // namespace ItemsView
