#pragma once

#include <string>

namespace Meta::RocketLogic {

// What the tap targets need of a quest.
class IQuest {
public:
    virtual ~IQuest() = default;
    virtual const std::string& Key() const = 0;
    virtual const std::string& SelectedGrade() const = 0;
    // Some grade of the quest is bought.
    virtual bool HasAnyGrade() const = 0;
    virtual void ShowSelectPanel() = 0;
};

}  // namespace Meta::RocketLogic
