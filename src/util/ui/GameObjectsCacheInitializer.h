#pragma once

#include <memory>
#include <vector>

#include "di/Deps.h"
#include "engine/routine/Routine.h"
#include "util/ui/GameObjectsCache.h"
#include "util/ui/IGameObjectsCacheFiller.h"

namespace ProjectUtils {

// Fills the objects cache at start-up from every bound filler, in binding order.
class GameObjectsCacheInitializer {
public:
    using Inject = di::Deps<std::vector<std::shared_ptr<IGameObjectsCacheFiller>>, GameObjectsCache>;

    GameObjectsCacheInitializer(std::vector<std::shared_ptr<IGameObjectsCacheFiller>> fillers,
                                std::shared_ptr<GameObjectsCache> cache);

    // One object per step, each reporting the fraction of the announced total made so far. The
    // initializer must outlive the sequence.
    engine::Routine Init();

private:
    std::vector<std::shared_ptr<IGameObjectsCacheFiller>> m_Fillers;
    std::shared_ptr<GameObjectsCache> m_Cache;
};

}  // namespace ProjectUtils
