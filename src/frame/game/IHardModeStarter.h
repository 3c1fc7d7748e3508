#pragma once

namespace ProjectUtils {

// A hard-mode life with the current character, as the restart panels below the flow ask for it.
// Implemented by GameStarter.
class IHardModeStarter {
public:
    virtual ~IHardModeStarter() = default;
    virtual void StartInHardMode() = 0;
};

}  // namespace ProjectUtils
