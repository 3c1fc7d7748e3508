#pragma once

#include "core/gameover/ResurrectionSource.h"

namespace GameCore {

// Told, in binding order, when the player takes the last chance; an update is posted after all.
// The last-chance feature calls them.
class IResurrectionHandler {
public:
    virtual ~IResurrectionHandler() = default;
    virtual void OnResurrection(ResurrectionSource source) = 0;
};

}  // namespace GameCore
