#pragma once

#include <string>
#include <typeinfo>

namespace di {

namespace detail {
std::string Demangle(const char* mangledName);
}  // namespace detail

// Identity of a type without hashing its mangled name: the address of one constant per type.
// The readable name is only built for error messages.
struct TypeInfo {
    std::string (*Name)();
};
using TypeId = const TypeInfo*;

namespace detail {
template <class T>
std::string NameOf() {
    return Demangle(typeid(T).name());
}

template <class T>
inline constexpr TypeInfo TypeInfoOf{&NameOf<T>};
}  // namespace detail

template <class T>
constexpr TypeId TypeIdOf() {
    return &detail::TypeInfoOf<T>;
}

inline std::string TypeName(TypeId type) {
    return type ? type->Name() : std::string("?");
}

}  // namespace di
