#pragma once

#include <cstdint>
#include <string_view>

namespace WelfareSystem {

// The game days left before a welfare service can be taken again; 0 when it can.
class ICooldownPeriods {
public:
    virtual ~ICooldownPeriods() = default;
    virtual std::uint32_t GetPeriods(std::string_view name) const = 0;
};

}  // namespace WelfareSystem
