#pragma once

namespace Meta::RocketLogic {

// A tap target of a quest: a hammer over the part or a field of the replacement window.
class IQuestActivator {
public:
    virtual ~IQuestActivator() = default;
    virtual void AllowActivation(bool isAllowed) = 0;
};

}  // namespace Meta::RocketLogic
