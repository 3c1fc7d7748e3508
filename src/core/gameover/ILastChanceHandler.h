#pragma once

namespace GameCore {

// Told how a last chance goes: the give-up countdown starts, the player comes back to life, or
// the countdown runs out.
class ILastChanceHandler {
public:
    virtual ~ILastChanceHandler() = default;
    virtual void OnStartTimer() = 0;
    virtual void OnResurrection() = 0;
    virtual void OnGameOver() = 0;
};

}  // namespace GameCore
