#pragma once

#include <string>
#include <string_view>

#include "analytics/routing/Networks.h"

namespace Statistics {

// A service reporter serves its own network only, at the normal order.
class ServiceReporter {
public:
    explicit ServiceReporter(std::string_view network) : m_Networks{std::string(network)} {}

    int Order() const { return ReportersOrder::Normal; }
    const NetworkList& GetNetworks() const { return m_Networks; }

private:
    NetworkList m_Networks;
};

}  // namespace Statistics
