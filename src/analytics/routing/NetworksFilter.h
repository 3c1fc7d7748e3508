#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "analytics/routing/Networks.h"

namespace Statistics {

// Which networks a report goes to: all, exactly the listed ones, or all but the listed ones.
// A list handed back by GetNetworks keeps its identity: ContainsAny on the filter's own list
// answers by the filter's mode, not by its contents.
class NetworksFilter {
public:
    using List = std::shared_ptr<const NetworkList>;

    // All networks.
    NetworksFilter() = default;
    // Exactly these networks.
    explicit NetworksFilter(NetworkList values);
    NetworksFilter(std::initializer_list<std::string> values) : NetworksFilter(NetworkList(values)) {}

    static NetworksFilter All() { return NetworksFilter(); }
    static NetworksFilter Except(NetworkList values);

    // The chosen networks out of the known ones.
    List GetNetworks(const List& networks) const;
    // Whether a report for these networks is one for this filter.
    bool ContainsAny(const NetworkList& networks) const;

    bool IsAll() const { return !m_Values; }
    bool IsExcept() const { return m_ExceptMode; }

private:
    List m_Values;
    bool m_ExceptMode = false;
};

}  // namespace Statistics
