#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace NewGame {

// The entries of each named part of a full name.
using NameComponents = std::map<std::string, std::vector<std::string>, std::less<>>;

}  // namespace NewGame
