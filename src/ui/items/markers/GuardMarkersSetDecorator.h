#pragma once

#include <memory>
#include <optional>
#include <string_view>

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

private:
    std::shared_ptr<const GameCore::Guard> m_Guard;
    MarkersSetPtr m_MarkersSet;
    std::optional<Names> m_Filter;
};

}  // namespace Markers
