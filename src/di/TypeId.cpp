/*
 * Turns a compiler's mangled type name into a readable one for messages.
 */
#include "di/TypeId.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string_view>

namespace di::detail {

std::string Demangle(const char* mangledName) {
    int status = 0;
    // The returned buffer comes from malloc, so free must release it; a failure falls back to the
    // mangled name.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(mangledName, nullptr, nullptr, &status), &std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangledName;
    // The library's spelling of std::string is unreadable in a message.
    static constexpr std::string_view LongString =
        "std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >";
    // Searching on from the same position is enough, as the replacement cannot contain the long
    // spelling.
    for (std::size_t at = name.find(LongString); at != std::string::npos; at = name.find(LongString, at)) {
        name.replace(at, LongString.size(), "std::string");
    }
    return name;
}

}  // namespace di::detail
