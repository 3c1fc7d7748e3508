#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "frame/IUpdateDispatcher.h"
#include "util/views/IUpdateComponent.h"
#include "util/views/ObserverBehaviour.h"

namespace ProjectUtils {

// Refreshes every update component of its object and its subtree, inactive ones included, in
// hierarchy order as found at the first start.
class ObserverUpdaterAllBehaviour : public ObserverBehaviour {
public:
    ~ObserverUpdaterAllBehaviour() override { Unsubscribe(); }
    void Init(std::shared_ptr<IUpdateDispatcher> dispatcher) { m_Dispatcher = std::move(dispatcher); }

    void UpdateView(bool animated) override;
    bool Follows(UpdateScope scope) const override {
        return scope == UpdateScope::Anything ||
               std::any_of(m_UpdateComponents.begin(), m_UpdateComponents.end(),
                           [scope](const IUpdateComponent* component) { return component->Follows(scope); });
    }

protected:
    IUpdateDispatcher* Dispatcher() const override { return m_Dispatcher.get(); }
    void Start() override;

private:
    std::shared_ptr<IUpdateDispatcher> m_Dispatcher;
    std::vector<IUpdateComponent*> m_UpdateComponents;
};

}  // namespace ProjectUtils
