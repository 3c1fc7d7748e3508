#pragma once

#include <string>
#include <string_view>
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

// A class's own name without its namespaces, known while compiling ("GameInstaller" for
// GameCore::GameInstaller): a list keyed by types names its rows by them, never by hand.
template <class T>
constexpr std::string_view ShortTypeName() {
    // g++ spells the signature "... [with T = N::Name; ...]", clang "... [T = N::Name]".
    constexpr std::string_view signature = __PRETTY_FUNCTION__;
    constexpr std::size_t start = signature.find("T = ") + 4;
    constexpr std::string_view name = signature.substr(start, signature.find_first_of(";]", start) - start);
    // Only the namespaces before any template arguments are dropped.
    constexpr std::size_t scope = name.substr(0, name.find('<')).rfind("::");
    return scope == std::string_view::npos ? name : name.substr(scope + 2);
}

}  // namespace di
