#pragma once

#include <cstdint>
#include <string>

namespace SaveSystem {

// What a new life starts with; every save handler gets it on Restart.
struct RestartSettings {
    std::uint32_t GameNumber = 0;
    std::string CharacterName;
    std::string CharacterModel;
    bool HardMode = false;
    bool ShowTutorial = false;
    bool DevelopmentMode = false;
    bool Bankrupt = false;
};

}  // namespace SaveSystem
