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
    const std::type_info* Info;
};
using TypeId = const TypeInfo*;

namespace detail {
template <class T>
inline constexpr TypeInfo TypeInfoOf{&typeid(T)};
}  // namespace detail

template <class T>
constexpr TypeId TypeIdOf() {
    return &detail::TypeInfoOf<T>;
}

inline std::string TypeName(TypeId type) {
    return type ? detail::Demangle(type->Info->name()) : std::string("?");
}

}  // namespace di
