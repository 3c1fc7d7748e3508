/*
 * Keeps a business inactive until its dependency is completed: without a dependency, or with a
 * completed one, it activates at once, otherwise it deactivates the business and waits for the
 * OnComplete notice.
 */
#include "economy/model/BusinessActivator.h"

namespace BusinessSystem {

BusinessActivator::BusinessActivator(Business& business, Business* dependency)
    : m_Business(business), m_Dependency(dependency) {}

BusinessActivator::~BusinessActivator() {
    Unsubscribe();
}

void BusinessActivator::Unsubscribe() {
    if (m_Subscription && m_Dependency != nullptr) {
        m_Dependency->OnComplete().Remove(*m_Subscription);
    }
    m_Subscription.reset();
}

void BusinessActivator::ActivateOrSubscribe() {
    if (m_Dependency == nullptr || m_Dependency->IsCompleted()) {
        m_Business.Activate(true);
        return;
    }
    m_Business.Activate(false);
    // Drops an earlier subscription first, so repeated calls leave one handler at most.
    Unsubscribe();
    m_Subscription = m_Dependency->OnComplete().Add([this] {
        Unsubscribe();
        m_Business.Activate(true);
    });
}

void BusinessActivator::AllowActivation(bool allow) {
    if (allow) {
        ActivateOrSubscribe();
    } else {
        m_Business.Activate(false);
    }
}

}  // namespace BusinessSystem
