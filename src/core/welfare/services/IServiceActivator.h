#pragma once

#include "core/welfare/services/IService.h"

namespace WelfareSystem {

// The whole chain as a caller sees it. Activate does not test availability: a caller that must
// not take an unavailable service asks IsAvailable first.
class IServiceActivator {
public:
    virtual ~IServiceActivator() = default;
    virtual bool IsAvailable(const IService& item) const = 0;
    virtual void Activate(const IService& item) = 0;
};

}  // namespace WelfareSystem
