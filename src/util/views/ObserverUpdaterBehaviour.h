/*
 * Puts a component that only knows how to refresh itself under the dispatcher: Init supplies the
 * dispatcher, the start finds the component, and posts then reach it.
 */
#pragma once

#include <memory>

#include "frame/IUpdateDispatcher.h"
#include "util/views/IUpdateComponent.h"
#include "util/views/ObserverBehaviour.h"

namespace ProjectUtils {

// Refreshes the update component on its own object.
class ObserverUpdaterBehaviour : public ObserverBehaviour {
public:
    // Leaves while m_Dispatcher still keeps the dispatcher alive; the base destructor runs after
    // that member is gone.
    ~ObserverUpdaterBehaviour() override { Unsubscribe(); }
    void Init(std::shared_ptr<IUpdateDispatcher> dispatcher) { m_Dispatcher = std::move(dispatcher); }
    // Read on joining, so a later change counts from the next one.
    void SetObservePriority(int priority) { m_ObservePriority = priority; }

    void UpdateView(bool animated) override;
    bool Follows(UpdateScope scope) const override {
        return m_UpdateComponent == nullptr || m_UpdateComponent->Follows(scope);
    }

protected:
    int ObservePriority() const override { return m_ObservePriority; }
    IUpdateDispatcher* Dispatcher() const override { return m_Dispatcher.get(); }
    void Start() override;

private:
    std::shared_ptr<IUpdateDispatcher> m_Dispatcher;
    int m_ObservePriority = 0;
    IUpdateComponent* m_UpdateComponent = nullptr;
};

}  // namespace ProjectUtils
