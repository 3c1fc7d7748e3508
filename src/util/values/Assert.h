#pragma once

#include <functional>
#include <optional>
#include <source_location>
#include <string_view>
#include <type_traits>

namespace DebugUtils {

// Argument and state checks for constructors and entry points.
//
// A release build (NDEBUG) tests nothing, logs nothing and always continues. The arguments are still
// evaluated in every build, so never pass an expression whose side effects matter.
// A debug build reports a failed check to the failure handler (by default a line on stderr; the
// application points it at its log) and continues: a check never stops the program.
class Assert {
public:
    using FailureHandler = std::function<void(std::string_view message)>;

    // An empty handler restores the default one. Returns the previous handler.
    static FailureHandler SetFailureHandler(FailureHandler handler);

    static void IsTrue(bool condition, std::source_location where = std::source_location::current()) {
        Check(condition, "IsTrue", where);
    }
    static void IsFalse(bool condition, std::source_location where = std::source_location::current()) {
        Check(!condition, "IsFalse", where);
    }
    static void IsNotEmpty(std::string_view text,
                           std::source_location where = std::source_location::current()) {
        Check(!text.empty(), "IsNotEmpty", where);
    }
    // For raw and smart pointers, std::function and std::optional.
    template <typename T>
    static void IsNotNull(const T& value, std::source_location where = std::source_location::current()) {
        Check(!IsNullValue(value), "IsNotNull", where);
    }
    template <typename T>
    static void IsNull(const T& value, std::source_location where = std::source_location::current()) {
        Check(IsNullValue(value), "IsNull", where);
    }
    static void Fail(std::source_location where = std::source_location::current()) {
        Check(false, "Fail", where);
    }

private:
    template <typename T>
    static bool IsNullValue(const T& value) {
        if constexpr (requires { value.has_value(); }) {
            return !value.has_value();
        } else if constexpr (std::is_pointer_v<T> || std::is_null_pointer_v<T>) {
            return value == nullptr;
        } else {
            return !static_cast<bool>(value);  // smart pointers and functions
        }
    }

    static void Check(bool passed, std::string_view check, const std::source_location& where) {
#ifdef NDEBUG
        (void)passed;
        (void)check;
        (void)where;
#else
        if (!passed) {
            ReportFailure(check, where);
        }
#endif
    }

    static void ReportFailure(std::string_view check, const std::source_location& where);
};

}  // namespace DebugUtils
