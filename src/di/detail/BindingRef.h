#pragma once

#include <cstdint>

#include "di/detail/Binding.h"

namespace di {

namespace detail {

struct BindingRef {
    Binding* Target;
    std::uint32_t Slot;
};

}  // namespace detail
}  // namespace di
