#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Environment.h"

namespace app {

// The whole program behind main(): reads the arguments (without the program's name), chooses the
// video driver, opens the host and runs it. Usage and errors go to out and err; the result is the
// process's exit code (0 done, 1 failed, 2 bad arguments).
int RunApplication(std::string_view program, const std::vector<std::string>& args,
                   const platform::IEnvironment& environment, std::ostream& out, std::ostream& err);

}  // namespace app
