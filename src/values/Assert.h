#pragma once

#include <functional>
#include <optional>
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
    // Where a check was called from (std::source_location is missing from some toolchains we build
    // the fuzzers with).
    struct CallSite {
        const char* File = "";
        unsigned Line = 0;
        const char* Function = "";
    };

    using FailureHandler = std::function<void(std::string_view message)>;

    // An empty handler restores the default one. Returns the previous handler.
    static FailureHandler SetFailureHandler(FailureHandler handler);

    static void IsTrue(bool condition,
                       CallSite where = {__builtin_FILE(), __builtin_LINE(), __builtin_FUNCTION()}) {
        Check(condition, "IsTrue", where);
    }
    static void IsFalse(bool condition,
                        CallSite where = {__builtin_FILE(), __builtin_LINE(), __builtin_FUNCTION()}) {
        Check(!condition, "IsFalse", where);
    }
    static void IsNotEmpty(std::string_view text,
                           CallSite where = {__builtin_FILE(), __builtin_LINE(), __builtin_FUNCTION()}) {
        Check(!text.empty(), "IsNotEmpty", where);
    }
    // For raw and smart pointers, std::function and std::optional.
    template <typename T>
    static void IsNotNull(const T& value,
                          CallSite where = {__builtin_FILE(), __builtin_LINE(), __builtin_FUNCTION()}) {
        Check(!IsNullValue(value), "IsNotNull", where);
    }
    template <typename T>
    static void IsNull(const T& value,
                       CallSite where = {__builtin_FILE(), __builtin_LINE(), __builtin_FUNCTION()}) {
        Check(IsNullValue(value), "IsNull", where);
    }
    static void Fail(CallSite where = {__builtin_FILE(), __builtin_LINE(), __builtin_FUNCTION()}) {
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

    static void Check(bool passed, std::string_view check, const CallSite& where) {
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

    static void ReportFailure(std::string_view check, const CallSite& where);
};

}  // namespace DebugUtils
