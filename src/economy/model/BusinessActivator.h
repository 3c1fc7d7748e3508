#pragma once

#include <memory>

#include "economy/model/Business.h"
#include "util/time/cooldown/Notice.h"

namespace BusinessSystem {

// Activates a business once the previous one of the chain is bought.
class BusinessActivator {
public:
    // dependency: none for the first business.
    BusinessActivator(Business& business, Business* dependency);
    ~BusinessActivator();
    BusinessActivator(const BusinessActivator&) = delete;
    BusinessActivator& operator=(const BusinessActivator&) = delete;

    void ActivateOrSubscribe();
    void AllowActivation(bool allow);

private:
    void Unsubscribe();

    Business& m_Business;
    Business* m_Dependency;
    std::optional<ServerCooldown::Notice<>::HandlerId> m_Subscription;
};

}  // namespace BusinessSystem
