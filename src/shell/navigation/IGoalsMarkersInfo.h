#pragma once

#include <string>
#include <string_view>

namespace GameView {

// Implemented by the goals: one marker ("Goals", "HouseCollection") lit while a goal of its groups
// has a reward waiting. Without the goals no such marker lights.
class IGoalsMarkersInfo {
public:
    virtual ~IGoalsMarkersInfo() = default;
    virtual const std::string& MarkerName() const = 0;
    virtual bool IsMarked(std::string_view name) const = 0;
};

}  // namespace GameView
