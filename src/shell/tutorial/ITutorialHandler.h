#pragma once

#include <string_view>

namespace Tutorial {

// Hears the scripted tutorial: a stage starting, a step of it done, a stage marked passed, and the
// end of a run (one stage and those chained after it). Features that act differently while the
// tutorial runs implement it; the tutorial's dispatcher calls them in binding order.
class ITutorialHandler {
public:
    virtual ~ITutorialHandler() = default;
    virtual void OnStageStarted(std::string_view stage) = 0;
    virtual void OnStepFinished(std::string_view stage, std::string_view step) = 0;
    virtual void OnStageMarkedFinished(std::string_view stage) = 0;
    virtual void OnStageFinished() = 0;
};

}  // namespace Tutorial
