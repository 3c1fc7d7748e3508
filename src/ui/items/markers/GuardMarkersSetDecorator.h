#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/guards/Guard.h"
#include "ui/items/markers/IMarkersSet.h"

namespace Markers {

// A filtered name (every name without a filter) is on only while its guard is open; the others
// pass to the inner set unchecked. A name without a registered guard counts as closed.
class GuardMarkersSetDecorator final : public IMarkersSet {
public:
    GuardMarkersSetDecorator(std::shared_ptr<const GameCore::Guard> guard, MarkersSetPtr markers,
                             std::optional<Names> filter = std::nullopt);
    bool IsMarked(std::string_view name) const override;
    MarkerPtr Resolve(std::string_view name) const override;
    // A guard opens on what is held and done, never on the coins or the months alone.
    bool Follows(std::string_view name, ProjectUtils::UpdateScope scope) const override {
        return m_MarkersSet && m_MarkersSet->Follows(name, scope);
    }

private:
    std::shared_ptr<const GameCore::Guard> m_Guard;
    MarkersSetPtr m_MarkersSet;
    // Asked for every marker on every update post. A few short names side by side: comparing
    // them one by one (most differ in length) costs less than hashing the name.
    std::optional<std::vector<std::string>> m_Filter;
    bool IsFiltered(std::string_view name) const;
};

}  // namespace Markers
