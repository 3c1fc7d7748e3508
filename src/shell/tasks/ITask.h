#pragma once

#include <string_view>

namespace GameTasks {

// Something that waits its turn on a screen: the queue starts the first ready one when a screen
// reports where the player is, one at a time.
class ITask {
public:
    virtual ~ITask() = default;
    // A higher value runs first.
    virtual int Priority() const = 0;
    virtual bool IsReady(std::string_view location) = 0;
    virtual void Start(std::string_view location) = 0;
    // Polled: the task counts as running until it says it is done.
    virtual bool IsCompleted() = 0;
    // A permanent task stays queued when started; it says it is not ready when it has nothing to do.
    virtual bool DoNotRemove() const = 0;
};

}  // namespace GameTasks
