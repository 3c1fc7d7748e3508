#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "di/TypeId.h"
#include "di/detail/AnyPtr.h"
#include "di/detail/IsSharedPtr.h"

namespace di {

namespace detail {

// A value given to a binding (WithArguments) or to Instantiate; it fills one parameter.
struct Argument {
    TypeId Type;
    AnyPtr Value;
};

template <class T>
Argument MakeArgument(T&& value) {
    using Value = std::decay_t<T>;
    if constexpr (std::is_same_v<Value, const char*> || std::is_same_v<Value, char*>) {
        // A literal means a text parameter.
        return Argument{TypeIdOf<std::string>(), std::make_shared<std::string>(value)};
    } else if constexpr (IsSharedPtr<Value>::value) {
        // An object fills a parameter of its class: kept as the object itself.
        return Argument{TypeIdOf<Value>(), AnyPtr(std::forward<T>(value))};
    } else {
        return Argument{TypeIdOf<Value>(), std::make_shared<Value>(std::forward<T>(value))};
    }
}

}  // namespace detail
}  // namespace di
