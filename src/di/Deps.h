#pragma once

#include <chrono>
#include <memory>
#include <stdexcept>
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

// A collaborator that may not be bound yet: a nullable shared pointer.
template <class T>
class Optional : public std::shared_ptr<T> {
public:
    Optional() = default;
    Optional(std::nullptr_t) {}
    Optional(std::shared_ptr<T> object) : std::shared_ptr<T>(std::move(object)) {}
};

// A collaborator that is never empty, for a class that is also built by hand: the container
// always gives one, and an empty one fails here (std::invalid_argument), so the constructor
// checks nothing itself. List the class in Inject as usual; the parameter is `di::Required<T>`.
template <class T>
class Required : public std::shared_ptr<T> {
public:
    Required(std::nullptr_t) { Refuse(); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Required(std::shared_ptr<U> object) : std::shared_ptr<T>(std::move(object)) {
        if (!*this) {
            Refuse();
        }
    }

private:
    [[noreturn]] static void Refuse() {
        throw std::invalid_argument("di::Required: a collaborator is missing");
    }
};

}  // namespace di
