#include <iostream>
#include <string>
#include <vector>

#include "app/Application.h"
#include "platform/Environment.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    platform::SystemEnvironment environment;
    return app::RunApplication("lifesim", args, environment, std::cout, std::cerr);
}
