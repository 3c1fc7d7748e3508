#pragma once

#include <memory>

namespace ItemsRequirements {

// One live condition of taking an item: it reads the model every time it is asked.
class IRequirement {
public:
    virtual ~IRequirement() = default;
    virtual bool IsFullFilled() const = 0;
};

using RequirementPtr = std::shared_ptr<const IRequirement>;

}  // namespace ItemsRequirements
