#pragma once

namespace GameCore {

// How the player took the last chance.
enum class ResurrectionSource : int {
    Video = 0,
    InApp = 1,
};

// Told, in binding order, when the player takes the last chance; an update is posted after all.
// The last-chance feature calls them.
class IResurrectionHandler {
public:
    virtual ~IResurrectionHandler() = default;
    virtual void OnResurrection(ResurrectionSource source) = 0;
};

}  // namespace GameCore
