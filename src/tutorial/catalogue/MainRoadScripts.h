#pragma once

#include <map>
#include <string>

#include "tutorial/catalogue/StageScripts.h"

namespace Tutorial {

// The scripts of the main road's stages, from the first home to the first business and the main
// part's end, by stage name, with what the catalogue gives each.
struct MainRoadScripts {
    using Map = std::map<std::string, StageScripts::Factory, std::less<>>;

    static const Map& Factories();
};

}  // namespace Tutorial
