/*
 * Gives each log type the name printed in front of its messages.
 */
#include "engine/LogType.h"

namespace engine {

std::string_view ToString(LogType type) {
    switch (type) {
        case LogType::Log:
            return "Log";
        case LogType::Warning:
            return "Warning";
        case LogType::Error:
            return "Error";
        case LogType::Exception:
            return "Exception";
        case LogType::Assert:
            return "Assert";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "Log";
}

}  // namespace engine
