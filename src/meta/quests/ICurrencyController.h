#pragma once

#include <cstdint>

namespace Meta::RocketLogic {

// The rocket's currency: the stars.
class ICurrencyController {
public:
    virtual ~ICurrencyController() = default;
    virtual std::int32_t GetValue() const = 0;
    virtual void Consume(std::int32_t value) = 0;
};

}  // namespace Meta::RocketLogic
