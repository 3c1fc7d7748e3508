/*
 * Turns a class's Inject list into constructor parameters and builds the object. Construct passes
 * the list to ConstructWith, where the Dep specialization of each entry supplies one parameter,
 * from the given arguments, the container or both. The entries share one ArgumentCursor, which
 * marks arguments as used, so the order of the entries decides which one gets which argument.
 * CanConstruct answers at compile time whether a class can be built this way.
 */
#pragma once

#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "di/Binding.h"
#include "di/Deps.h"
#include "di/TypeId.h"

namespace di {

class Container;

namespace detail {

// Defined with Container; declared here so the parameter rules below stay independent of it.
template <class T>
std::shared_ptr<T> ResolveFrom(Container& container);
template <class T>
std::shared_ptr<T> TryResolveFrom(Container& container);
template <class T>
std::vector<std::shared_ptr<T>> ResolveAllFrom(Container& container);

// Stores the value under its decayed type, which must later match a parameter exactly: an int 5
// does not fill a float, and a shared_ptr to a derived class does not fill one to its base.
template <class T>
Argument MakeArgument(T&& value) {
    using Value = std::decay_t<T>;
    if constexpr (std::is_same_v<Value, const char*> || std::is_same_v<Value, char*>) {
        // A literal means a text parameter.
        return Argument{TypeIdOf<std::string>(), std::make_shared<const std::string>(value)};
    } else {
        return Argument{TypeIdOf<Value>(), std::make_shared<const Value>(std::forward<T>(value))};
    }
}

// The given arguments of one construction, each used at most once, in order.
class ArgumentCursor {
public:
    explicit ArgumentCursor(const std::vector<Argument>& given)
        : m_Given(given), m_Used(given.size(), false) {}
    // The next unused argument of exactly this type, or nullptr.
    const void* Take(TypeId type);
    // Throws ResolveError when an argument fitted no parameter.
    void CheckAllUsed() const;

private:
    // Held by reference, so the vector must outlive the cursor.
    const std::vector<Argument>& m_Given;
    std::vector<bool> m_Used;
};

[[noreturn]] void ThrowMissingArgument(TypeId type);

// The cast relies on Take matching the exact type. The value is copied out, so the stored argument
// stays intact.
template <class T>
T TakeArgument(ArgumentCursor& arguments) {
    const void* value = arguments.Take(TypeIdOf<T>());
    if (!value) {
        ThrowMissingArgument(TypeIdOf<T>());
    }
    return *static_cast<const T*>(value);
}

template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

// How one Deps entry becomes one constructor parameter.
template <class E>
struct Dep {
    static_assert(std::is_class_v<E> && !std::is_const_v<E>,
                  "a Deps entry is a class, di::Optional, std::vector<std::shared_ptr<T>>, "
                  "di::Container, di::Arg<T> or a value type");
    static_assert(!IsSharedPtr<E>::value, "name the class in Deps, not its std::shared_ptr");
    using Param = std::shared_ptr<E>;
    static Param Get(Container& container, ArgumentCursor& arguments) {
        // A given shared_ptr of exactly this class goes before any binding.
        if (const void* given = arguments.Take(TypeIdOf<Param>())) {
            return *static_cast<const Param*>(given);
        }
        return ResolveFrom<E>(container);
    }
};

// The constraint makes this win over the primary template; without it a std::string entry, being a
// class, would become a shared_ptr resolved from the container.
template <class E>
requires IsArgument<E>::value struct Dep<E> {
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
        // The argument is looked up as a plain shared_ptr, not as an Optional.
        if (const void* given = arguments.Take(TypeIdOf<std::shared_ptr<T>>())) {
            return Param(*static_cast<const std::shared_ptr<T>*>(given));
        }
        return Param(TryResolveFrom<T>(container));
    }
};

template <class T>
struct Dep<std::vector<std::shared_ptr<T>>> {
    using Param = std::vector<std::shared_ptr<T>>;
    // Takes no given argument, so a vector passed as one stays unused and makes CheckAllUsed
    // throw.
    static Param Get(Container& container, ArgumentCursor&) { return ResolveAllFrom<T>(container); }
};

template <>
struct Dep<Container> {
    using Param = Container&;
    static Param Get(Container& container, ArgumentCursor&) { return container; }
};

template <class C>
concept HasInject = requires {
    typename C::Inject;
};

// Stays false for an Inject that is not a Deps list.
template <class C, class D>
struct ConstructibleFrom : std::false_type {};
template <class C, class... Es>
struct ConstructibleFrom<C, Deps<Es...>> : std::is_constructible<C, typename Dep<Es>::Param...> {};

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

// The unnamed pointer is null and only lets the compiler deduce Es.
template <class C, class... Es>
std::shared_ptr<C> ConstructWith(Container& container, ArgumentCursor& arguments, Deps<Es...>*) {
    // A braced list resolves the parameters left to right, so given arguments are taken in order.
    std::tuple<typename Dep<Es>::Param...> params{Dep<Es>::Get(container, arguments)...};
    // Checked before construction, so a leftover argument fails without running the constructor.
    arguments.CheckAllUsed();
    return std::apply(
        [](auto&&... param) { return std::make_shared<C>(std::forward<decltype(param)>(param)...); },
        std::move(params));
}

template <class C>
std::shared_ptr<C> Construct(Container& container, ArgumentCursor& arguments) {
    if constexpr (HasInject<C>) {
        return ConstructWith<C>(container, arguments, static_cast<typename C::Inject*>(nullptr));
    } else {
        // No parameters exist here, so any given argument is an error.
        arguments.CheckAllUsed();
        return std::make_shared<C>();
    }
}

// Whether a list names T itself or as Optional; a vector entry of T does not count.
template <class List, class T>
struct ListsInner : std::false_type {};
template <class... Es, class T>
struct ListsInner<Deps<Es...>, T>
    : std::bool_constant<((std::is_same_v<Es, T> || std::is_same_v<Es, Optional<T>>) || ...)> {};

}  // namespace detail
}  // namespace di
