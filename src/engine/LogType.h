/*
 * Lists the kinds of log message and declares their printable names.
 */
#pragma once

#include <string_view>

namespace engine {

enum class LogType { Log, Warning, Error, Exception, Assert };

std::string_view ToString(LogType type);

}  // namespace engine
