#pragma once

#include <string>

namespace ItemsView {

// What a welfare service does: the kind it raises and by how much.
struct WelfareEffect {
    std::string Type;
    double Value = 0.0;

    friend bool operator==(const WelfareEffect&, const WelfareEffect&) = default;
};

}  // namespace ItemsView
