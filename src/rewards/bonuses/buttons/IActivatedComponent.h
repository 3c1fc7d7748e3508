#pragma once

namespace TimedBonusSystem {

// A face of the bonus buttons' flip that may ask for the glow: a bonus that can be collected.
class IActivatedComponent {
public:
    virtual ~IActivatedComponent() = default;
    virtual bool IsActive() const = 0;
};

}  // namespace TimedBonusSystem
