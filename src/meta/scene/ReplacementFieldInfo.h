#pragma once

#include <functional>
#include <string>

namespace Meta::UI {

// One line of the replacement window.
struct ReplacementFieldInfo {
    std::string QuestKey;
    std::string SelectedGradeKey;
    std::string ElementName;
    std::string Icon;
    std::function<void()> Callback;
    bool IsActive = false;
};

}  // namespace Meta::UI
