#pragma once

#include <string_view>

namespace GameTasks {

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
