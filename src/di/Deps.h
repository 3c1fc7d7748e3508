#pragma once

#include <chrono>
#include <string>
#include <type_traits>

namespace di {

// A list of types, e.g. the interfaces a class serves: `using Interfaces = di::Types<IA, IB>;`.
template <class... Ts>
struct Types {};

// The collaborators a class takes in its constructor, in parameter order:
// `using Inject = di::Deps<IBalance, Calendar>;` means a constructor
// `(std::shared_ptr<IBalance>, std::shared_ptr<Calendar>)`. Other entries:
// - `di::Optional<T>`: a `di::Optional<T>` parameter, empty while nothing is bound;
// - `std::vector<std::shared_ptr<T>>`: every binding of T, in binding order;
// - `di::Container`: a `di::Container&` parameter, the container the object is built in;
// - a value type (see IsArgument) or `di::Arg<T>`: a `T` parameter taking the next given
//   argument of exactly that type (WithArguments, Instantiate).
template <class... Ts>
struct Deps {};

// Marks a parameter of any type, for instance a struct, as filled by a given argument.
template <class T>
struct Arg {};

// Types that are never resolved from the container but always given as arguments.
// Specialize for a value type of your own to list it bare in Deps.
template <class T>
struct IsArgument : std::bool_constant<std::is_arithmetic_v<T> || std::is_enum_v<T>> {};
template <>
struct IsArgument<std::string> : std::true_type {};
template <class Rep, class Period>
struct IsArgument<std::chrono::duration<Rep, Period>> : std::true_type {};

}  // namespace di
