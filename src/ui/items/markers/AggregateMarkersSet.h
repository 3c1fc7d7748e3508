#pragma once

#include <string_view>
#include <vector>

#include "ui/items/markers/IMarkersSet.h"

namespace Markers {

// On when any member is on, asked in the order added.
class AggregateMarkersSet final : public IMarkersSet {
public:
    void Add(MarkersSetPtr set);
    bool IsMarked(std::string_view name) const override;
    MarkerPtr Resolve(std::string_view name) const override;
    bool Follows(std::string_view name, ProjectUtils::UpdateScope scope) const override;
    const std::vector<MarkersSetPtr>& Sets() const { return m_Sets; }

private:
    std::vector<MarkersSetPtr> m_Sets;
};

}  // namespace Markers
