/*
 * Decides which networks a filter picks and whether a list passes it. Null m_Values means all
 * networks; otherwise m_ExceptMode says whether the values are chosen or excluded.
 */
#include "analytics/routing/NetworksFilter.h"

#include <algorithm>

namespace Statistics {

namespace {

bool Has(const NetworkList& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

}  // namespace

NetworksFilter::NetworksFilter(NetworkList values)
    : m_Values(std::make_shared<const NetworkList>(std::move(values))) {}

NetworksFilter NetworksFilter::Except(NetworkList values) {
    NetworksFilter filter(std::move(values));
    filter.m_ExceptMode = true;
    return filter;
}

NetworksFilter::List NetworksFilter::GetNetworks(const List& networks) const {
    if (!m_Values) {
        return networks;
    }
    if (!m_ExceptMode) {
        // The own list, not narrowed to the known networks.
        return m_Values;
    }
    auto chosen = std::make_shared<NetworkList>();
    // A null list and the filter's own list both leave the choice empty, never null.
    if (networks && networks.get() != m_Values.get()) {
        for (const std::string& name : *networks) {
            if (!Has(*m_Values, name)) {
                chosen->push_back(name);
            }
        }
    }
    return chosen;
}

bool NetworksFilter::ContainsAny(const NetworkList& networks) const {
    if (!m_Values) {
        return true;
    }
    // Compares addresses, so even an empty own list passes in include mode, where the search below
    // would refuse it.
    if (&networks == m_Values.get()) {
        return !m_ExceptMode;
    }
    // Include mode needs one listed name, except mode one unlisted name; an empty list has
    // neither.
    return std::any_of(networks.begin(), networks.end(),
                       [this](const std::string& name) { return Has(*m_Values, name) != m_ExceptMode; });
}

}  // namespace Statistics
