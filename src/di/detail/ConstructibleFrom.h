#pragma once

#include <type_traits>

#include "di/Deps.h"
#include "di/detail/Dep.h"

namespace di {

namespace detail {

template <class C, class... Params>
concept BraceConstructible = requires(Params&&... params) {
    new C{static_cast<Params&&>(params)...};
};

template <class C, class D>
struct ConstructibleFrom : std::false_type {};
template <class C, class... Es>
struct ConstructibleFrom<C, Deps<Es...>>
    : std::bool_constant<BraceConstructible<C, typename Dep<Es>::Param...>> {};

// Whether the container can build C: from its Inject list, or by default construction.
template <class C>
constexpr bool CanConstruct() {
    if constexpr (!std::is_class_v<C> || std::is_abstract_v<C>) {
        return false;
    } else if constexpr (HasInject<C>) {
        return ConstructibleFrom<C, typename C::Inject>::value;
    } else {
        return std::is_default_constructible_v<C>;
    }
}

}  // namespace detail
}  // namespace di
