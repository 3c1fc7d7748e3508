#pragma once

#include <type_traits>

#include "di/Deps.h"
#include "di/Optional.h"

namespace di {

class Container;

namespace detail {

template <class List, class T>
struct ListsInner : std::false_type {};
template <class... Es, class T>
struct ListsInner<Deps<Es...>, T>
    : std::bool_constant<((std::is_same_v<Es, T> || std::is_same_v<Es, Optional<T>>) || ...)> {};

}  // namespace detail

// The fluent form of decorating a contract: `c.Decorate<IFoo>().With<LoggingFoo>();`
template <class TContract>
class DecorateBuilder {
public:
    explicit DecorateBuilder(Container& container) : m_Container(&container) {}

    // TDecorator derives from the contract and names it in its Inject list; that parameter
    // receives the object it wraps. Later decorators wrap earlier ones.
    template <class TDecorator>
    DecorateBuilder With();

private:
    Container* m_Container;
};

}  // namespace di
