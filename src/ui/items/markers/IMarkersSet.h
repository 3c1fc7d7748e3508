#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace Markers {

// Is the attention badge of this name on? Names are plain strings; unknown names are off.
class IMarkersSet {
public:
    virtual ~IMarkersSet() = default;
    virtual bool IsMarked(std::string_view name) const = 0;
};

using MarkersSetPtr = std::shared_ptr<const IMarkersSet>;
using Names = std::set<std::string, std::less<>>;

}  // namespace Markers
