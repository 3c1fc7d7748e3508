#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "values/BigNumber.h"

namespace WelfareSystem {

// A health or happiness service as the game takes it, read live: the effect at the character's
// age now and the price in force now.
class IService {
public:
    virtual ~IService() = default;
    virtual const std::string& Name() const = 0;
    virtual const std::string& Category() const = 0;
    // Game days it cannot be taken again after it was taken; 0 for none.
    virtual std::uint32_t Cooldown() const = 0;
    virtual double Effect() const = 0;
    virtual ProjectUtils::BigNumber Cost() const = 0;
};

using ServicePtr = std::shared_ptr<const IService>;

}  // namespace WelfareSystem
