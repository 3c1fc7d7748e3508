// The compiled part of fmt lives in the game binary: without libfmt's shared library (the one
// shared library that needs libstdc++'s), the game links the C++ runtime statically and loads
// three libraries fewer at every start.
#include <fmt/format-inl.h>

#include <iostream>
#include <string>
#include <vector>

#include "app/Application.h"
#include "platform/Environment.h"

// What libfmt's own build instantiates.
FMT_BEGIN_NAMESPACE
namespace detail {
template FMT_API auto dragonbox::to_decimal(float x) noexcept -> dragonbox::decimal_fp<float>;
template FMT_API auto dragonbox::to_decimal(double x) noexcept -> dragonbox::decimal_fp<double>;
template FMT_API locale_ref::locale_ref(const std::locale& loc);
template FMT_API auto locale_ref::get<std::locale>() const -> std::locale;
template FMT_API auto thousands_sep_impl(locale_ref) -> thousands_sep_result<char>;
template FMT_API auto decimal_point_impl(locale_ref) -> char;
template FMT_API void buffer<char>::append(const char*, const char*);
}  // namespace detail
FMT_END_NAMESPACE

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    platform::SystemEnvironment environment;
    return app::RunApplication("lifesim", args, environment, std::cout, std::cerr);
}
