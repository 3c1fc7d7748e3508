#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "shell/tutorial/ITutorialHandler.h"

namespace Tutorial {

// Passes the tutorial's events to its handlers in the order they were added. The bound handlers
// it keeps; a screen component that adds itself removes itself before it goes.
class TutorialEventsDispatcher final {
public:
    TutorialEventsDispatcher() = default;
    explicit TutorialEventsDispatcher(std::vector<std::shared_ptr<ITutorialHandler>> bound);

    // A handler already in the list is not added twice.
    void AddHandler(ITutorialHandler* handler);
    void RemoveHandler(ITutorialHandler* handler);

    void OnStageStarted(std::string_view stage);
    void OnStepFinished(std::string_view stage, std::string_view step);
    void OnStageMarkedFinished(std::string_view stage);
    void OnStageFinished();

private:
    template <class F>
    void Each(F&& call);

    std::vector<std::shared_ptr<ITutorialHandler>> m_Bound;
    std::vector<ITutorialHandler*> m_Handlers;
};

}  // namespace Tutorial
