#pragma once

namespace SpecialBonusSystem {

// A face of the bonus buttons' flip that may ask for the glow: a bonus that can be collected.
class IActivatedComponent {
public:
    virtual ~IActivatedComponent() = default;
    virtual bool IsActive() const = 0;
};

}  // namespace SpecialBonusSystem
