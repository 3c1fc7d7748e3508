#pragma once

#include <type_traits>
#include <vector>

#include "di/TypeId.h"
#include "di/detail/AnyPtr.h"
#include "di/detail/DecoratedEntry.h"

namespace di {

namespace detail {

// One contract a binding statement serves, with the cast from its concrete class.
struct ContractSlot {
    TypeId Type = nullptr;
    Caster Cast = nullptr;
    // Decorated objects per produced object, so a kept object gets one decorator chain.
    std::vector<DecoratedEntry> Decorated;
};

template <class TConcrete, class TContract>
constexpr Caster CasterFor() {
    if constexpr (std::is_same_v<TConcrete, TContract>) {
        return &SameObject;
    } else if constexpr (std::is_convertible_v<TConcrete*, TContract*>) {
        return &Upcast<TConcrete, TContract>;
    } else {
        return nullptr;
    }
}

// Constant tables, so a statement's setup is one call instead of code per class.
template <class TConcrete, class... TContracts>
inline constexpr Caster CastersOf[] = {CasterFor<TConcrete, TContracts>()...};
template <class... Ts>
inline constexpr TypeId TypeIdsOf[] = {TypeIdOf<Ts>()...};

}  // namespace detail
}  // namespace di
