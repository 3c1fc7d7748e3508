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

struct TasksPriority {
    static constexpr int Tutorial = 1;
    static constexpr int Default = 0;
    static constexpr int Low = -1;
};

// Where and when a screen reports: any other text is a location too.
struct TasksLocation {
    static constexpr std::string_view Main = "Main";
    static constexpr std::string_view MainOnEnter = "MainOnEnter";
    static constexpr std::string_view MainOnCloseDialog = "MainOnCloseDialog";
    static constexpr std::string_view Meta = "Meta";
    static constexpr std::string_view MetaOnEnter = "MetaOnEnter";
    static constexpr std::string_view SlotsOnEnter = "SlotsOnEnter";
    static constexpr std::string_view StoreOnEnter = "StoreOnEnter";
    static constexpr std::string_view GuessCardOnEnter = "GuessCardOnEnter";
    static constexpr std::string_view Vizorado = "Vizorado";
    // Reported right after a task was added by code that wants it to run as soon as possible.
    static constexpr std::string_view Global = "Global";
    static constexpr std::string_view ShowInterstitial = "ShowInterstitial";
};

}  // namespace GameTasks
