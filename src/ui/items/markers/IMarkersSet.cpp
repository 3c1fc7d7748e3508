#include "ui/items/markers/IMarkersSet.h"

#include <string>

namespace Markers {

MarkerPtr IMarkersSet::Resolve(std::string_view name) const {
    return MakeMarker([this, name = std::string(name)] { return IsMarked(name); });
}

}  // namespace Markers
