#pragma once

#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "di/Deps.h"
#include "di/Optional.h"
#include "di/TypeId.h"
#include "di/detail/AnyPtr.h"
#include "di/detail/ArgumentCursor.h"
#include "di/detail/IsSharedPtr.h"

namespace di {

class Container;

namespace detail {

// Defined with Container; declared here so the parameter rules below stay independent of it.
template <class T>
std::vector<std::shared_ptr<T>> ResolveAllFrom(Container& container);

// A collaborator parameter: the given object of its class, else the container's (or nullptr
// when optional and nothing is bound).
AnyPtr ResolveParameter(Container& container, ArgumentCursor& arguments, TypeId given, TypeId contract,
                        bool optional);

// How one Deps entry becomes one constructor parameter.
template <class E>
struct Dep {
    static_assert(std::is_class_v<E> && !std::is_const_v<E>,
                  "a Deps entry is a class, di::Optional, std::vector<std::shared_ptr<T>>, "
                  "di::Container, di::Arg<T> or a value type");
    static_assert(!IsSharedPtr<E>::value, "name the class in Deps, not its std::shared_ptr");
    using Param = std::shared_ptr<E>;
    static Param Get(Container& container, ArgumentCursor& arguments) {
        return Typed<E>(ResolveParameter(container, arguments, TypeIdOf<Param>(), TypeIdOf<E>(), false));
    }
};

template <class E>
concept ArgumentType = IsArgument<E>::value;

template <ArgumentType E>
struct Dep<E> {
    using Param = E;
    static Param Get(Container&, ArgumentCursor& arguments) { return TakeArgument<E>(arguments); }
};

template <class T>
struct Dep<Arg<T>> {
    using Param = T;
    static Param Get(Container&, ArgumentCursor& arguments) { return TakeArgument<T>(arguments); }
};

template <class T>
struct Dep<Optional<T>> {
    using Param = Optional<T>;
    static Param Get(Container& container, ArgumentCursor& arguments) {
        return Param(Typed<T>(
            ResolveParameter(container, arguments, TypeIdOf<std::shared_ptr<T>>(), TypeIdOf<T>(), true)));
    }
};

template <class T>
struct Dep<std::vector<std::shared_ptr<T>>> {
    using Param = std::vector<std::shared_ptr<T>>;
    static Param Get(Container& container, ArgumentCursor&) { return ResolveAllFrom<T>(container); }
};

template <>
struct Dep<Container> {
    using Param = Container&;
    static Param Get(Container& container, ArgumentCursor&) { return container; }
};

template <class D>
struct DepsSize;
template <class... Es>
struct DepsSize<Deps<Es...>> : std::integral_constant<std::size_t, sizeof...(Es)> {};

template <class C>
concept HasInject = requires {
    typename C::Inject;
};

template <class C>
void DeleteAs(void* object) {
    delete static_cast<C*>(object);
}

template <class C>
concept SharesFromThis = requires(C& object) {
    object.weak_from_this();
};

// Owns a freshly built object. Held as void with a plain deleter, so each class costs the
// compiler no shared_ptr machinery of its own; classes that hand out shared_from_this need the
// typed form.
template <class C>
AnyPtr Own(C* object) {
    if constexpr (SharesFromThis<C>) {
        return AnyPtr(std::shared_ptr<C>(object));
    } else {
        return AnyPtr(static_cast<void*>(object), &DeleteAs<C>);
    }
}

// The last parameter also checks that every given argument found its parameter, so a misfit
// fails before the object exists.
template <class E, bool TLast>
typename Dep<E>::Param Fetch(Container& container, ArgumentCursor& arguments) {
    if constexpr (TLast) {
        typename Dep<E>::Param param = Dep<E>::Get(container, arguments);
        arguments.CheckAllUsed();
        return param;
    } else {
        return Dep<E>::Get(container, arguments);
    }
}

template <class C, class... Es, std::size_t... Is>
AnyPtr ConstructWith(Container& container, ArgumentCursor& arguments, Deps<Es...>*,
                     std::index_sequence<Is...>) {
    if constexpr (sizeof...(Es) == 0) {
        arguments.CheckAllUsed();
        return Own(new C{});
    } else {
        // Braces resolve the parameters left to right, so given arguments are taken in order.
        return Own(new C{Fetch<Es, Is + 1 == sizeof...(Es)>(container, arguments)...});
    }
}

// A new C, owned through a pointer to C.
template <class C>
AnyPtr Construct(Container& container, ArgumentCursor& arguments) {
    if constexpr (HasInject<C>) {
        using Inject = typename C::Inject;
        return ConstructWith<C>(container, arguments, static_cast<Inject*>(nullptr),
                                std::make_index_sequence<DepsSize<Inject>::value>{});
    } else {
        arguments.CheckAllUsed();
        return Own(new C());
    }
}

// Resolves each entry of a Deps list left to right and passes the results to method.
template <class... Es, class F>
decltype(auto) CallWith(Container& container, ArgumentCursor& arguments, Deps<Es...>*, F&& method) {
    std::tuple<typename Dep<Es>::Param...> params{Dep<Es>::Get(container, arguments)...};
    arguments.CheckAllUsed();
    return std::apply(std::forward<F>(method), std::move(params));
}

}  // namespace detail
}  // namespace di
