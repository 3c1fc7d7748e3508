#pragma once

#include "analytics/routing/Networks.h"

namespace Statistics {

// A reporter that declares no network serves every network, at the normal order.
class UniversalReporter {
public:
    int Order() const { return ReportersOrder::Normal; }
    const NetworkList& GetNetworks() const { return m_NoNetworks; }

private:
    NetworkList m_NoNetworks;
};

}  // namespace Statistics
