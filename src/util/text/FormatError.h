#pragma once

#include <stdexcept>
#include <string>

namespace TextUtils {

// A format text that cannot be read: broken braces, or a placeholder for a missing argument.
class FormatError : public std::runtime_error {
public:
    static constexpr const char* InvalidFormat = "Input string was not in a correct format.";
    static constexpr const char* IndexOutOfRange =
        "Index (zero based) must be greater than or equal to zero and less than the size of the argument "
        "list.";

    explicit FormatError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace TextUtils
