/*
 * Tells at compile time whether a type is a std::shared_ptr; const-qualified and reference types
 * do not match.
 */
#pragma once

#include <memory>
#include <type_traits>

namespace di {

namespace detail {

template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

}  // namespace detail
}  // namespace di
