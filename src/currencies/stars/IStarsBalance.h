#pragma once

#include <cstdint>

namespace MetaIntegration {

// The player's stars as the screens read them (the top bar's counter).
class IStarsBalance {
public:
    virtual ~IStarsBalance() = default;
    virtual std::uint32_t Value() const = 0;
};

}  // namespace MetaIntegration
