/*
 * Turns a layer name into its position in the list, falling back to the default layer's position,
 * then to 0.
 */
#include "engine/SortingLayers.h"

#include <algorithm>

namespace engine {

int SortingLayers::IndexOf(std::string_view layer) const {
    auto found = std::find(m_Layers.begin(), m_Layers.end(), layer);
    if (found == m_Layers.end()) {
        found = std::find(m_Layers.begin(), m_Layers.end(), DefaultLayer);
    }
    return found == m_Layers.end() ? 0 : static_cast<int>(found - m_Layers.begin());
}

}  // namespace engine
