#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/widgets/Selectable.h"
#include "shell/tutorial/Targets.h"

namespace Tutorial {

// The controls shown now, by marker. Several may share a marker: the one registered last wins.
class TargetsPool {
public:
    void AddTarget(std::shared_ptr<ITarget> target);
    // Its first occurrence.
    void RemoveTarget(const ITarget* target);

    std::optional<HighlightedArea> GetHighlightedArea(std::string_view marker) const;
    std::optional<Pointer> GetPointer(std::string_view marker) const;
    engine::widgets::Selectable* GetInteractableTarget(std::string_view marker) const;
    // Oldest first.
    std::vector<HighlightedArea> GetAllHighlightedAreas(std::string_view marker) const;
    std::vector<Pointer> GetAllPointers(std::string_view marker) const;
    std::vector<engine::widgets::Selectable*> GetAllInteractableTargets(std::string_view marker) const;

    std::size_t Count() const { return m_Targets.size(); }

private:
    std::vector<std::shared_ptr<ITarget>> m_Targets;
};

}  // namespace Tutorial
