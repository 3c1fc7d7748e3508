#pragma once

#include <string>
#include <utility>
#include <vector>

namespace engine::testing {

// The hooks the engine called, in order, as "name.Hook".
struct Journal {
    std::vector<std::string> Lines;

    void Add(std::string line) { Lines.push_back(std::move(line)); }
    std::vector<std::string> Take() { return std::exchange(Lines, {}); }
};

}  // namespace engine::testing
