#pragma once

#include <memory>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>

#include "core/guards/Guard.h"
#include "ui/items/markers/IMarkersSet.h"
#include "values/OrderedMap.h"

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
    // Asked for every marker on every update post: found by hash.
    using HashedNames = std::unordered_set<std::string, ProjectUtils::LibraryDetail::KeyHash<std::string>, std::equal_to<>>;
    std::optional<HashedNames> m_Filter;
};

}  // namespace Markers
