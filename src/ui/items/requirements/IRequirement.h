#pragma once

#include <memory>
#include <string>

namespace RequirementsView {

// One requirement line as a panel shows it: read live, so a check mark follows the model.
class IRequirement {
public:
    virtual ~IRequirement() = default;
    virtual std::string Category() const = 0;
    virtual std::string Description() const = 0;
    virtual bool IsFullFilled() const = 0;
};

using RequirementPtr = std::shared_ptr<const IRequirement>;

}  // namespace RequirementsView
