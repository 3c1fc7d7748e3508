#pragma once

#include <cstdint>
#include <string_view>

namespace MetaIntegration {

// Told of every grant of stars, before the balance grows.
class IStarsObserver {
public:
    virtual ~IStarsObserver() = default;
    virtual void OnStars(std::string_view action, std::uint32_t value) = 0;
};

}  // namespace MetaIntegration
