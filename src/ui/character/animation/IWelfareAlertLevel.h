#pragma once

#include <cstdint>

namespace CharacterView {

// Implemented by the welfare warning (main game interface, alerts): its level as last evaluated,
// 0 to 3, 3 the worst. Without it the level is 0.
class IWelfareAlertLevel {
public:
    virtual ~IWelfareAlertLevel() = default;
    virtual std::uint32_t GetLevel() const = 0;
};

}  // namespace CharacterView
