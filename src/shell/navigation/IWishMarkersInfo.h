#pragma once

#include <string_view>

namespace GameView {

// Implemented by the wishes: the markers the active wishes light. Without them none is lit.
class IWishMarkersInfo {
public:
    virtual ~IWishMarkersInfo() = default;
    virtual bool Contains(std::string_view marker) const = 0;
};

}  // namespace GameView
