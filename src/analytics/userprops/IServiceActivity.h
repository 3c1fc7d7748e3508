#pragma once

#include "analytics/routing/Networks.h"

namespace Statistics {

// A user-properties receiver whose service may become active during the run.
class IServiceActivity {
public:
    virtual ~IServiceActivity() = default;
    virtual const NetworkList& GetNetworks() const = 0;
    virtual bool IsServiceActive() const = 0;
};

}  // namespace Statistics
