#pragma once

#include <functional>

#include "util/time/cooldown/Notice.h"

namespace Meta::RocketLogic {

// Something that switches the rocket's tap targets off while it is busy.
class IActivatorsBlocker {
public:
    using ActivationChange = ServerCooldown::Notice<IActivatorsBlocker*, bool>;

    virtual ~IActivatorsBlocker() = default;
    virtual ActivationChange& OnActivationChange() = 0;
    virtual bool IsActiveBlocker() const = 0;
};

}  // namespace Meta::RocketLogic
