#pragma once

#include "core/welfare/services/IService.h"

namespace WelfareSystem {

// One link of the chain that takes a welfare service: whether it lets the service be taken now,
// and its part when it is taken. Other features add links of their own.
class IActivator {
public:
    virtual ~IActivator() = default;
    virtual bool IsAvailable(const IService& item) const = 0;
    virtual void Activate(const IService& item) = 0;
};

}  // namespace WelfareSystem
