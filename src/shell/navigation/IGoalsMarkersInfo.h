#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "frame/IUpdateDispatcher.h"

namespace GameView {

// Implemented by the goals: one marker ("Goals", "HouseCollection") lit while a goal of its groups
// has a reward waiting. Without the goals no such marker lights.
class IGoalsMarkersInfo {
public:
    virtual ~IGoalsMarkersInfo() = default;
    virtual const std::string& MarkerName() const = 0;
    virtual bool IsMarked(std::string_view name) const = 0;

    // What one badge keeps of the goals between its asks.
    struct Kept {
        bool Known = false;
        bool On = false;
        // The goal that lit it.
        std::size_t Lit = 0;
    };
    // The marker after a post of these scopes, for a badge that asked after every earlier post
    // reaching it: goals the post cannot change keep what the badge kept of them.
    virtual bool IsMarkedAfter(ProjectUtils::PostScopes /*post*/, Kept& kept) const {
        kept.On = IsMarked(MarkerName());
        kept.Known = true;
        return kept.On;
    }
};

}  // namespace GameView
