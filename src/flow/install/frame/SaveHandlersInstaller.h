#pragma once

#include <memory>
#include <vector>

#include "di/Deps.h"
#include "frame/save/ISaveHandler.h"
#include "frame/save/SaveProcessor.h"

namespace ProjectUtils {

// Registers every bound save handler, then every post-save handler, with the save processor, which
// puts each in its place of the game's save order. Bound single and non-lazy.
class SaveHandlersInstaller {
public:
    using Inject = di::Deps<SaveSystem::SaveProcessor, std::vector<std::shared_ptr<SaveSystem::ISaveHandler>>,
                            std::vector<std::shared_ptr<SaveSystem::IPostSaveHandler>>>;

    SaveHandlersInstaller(std::shared_ptr<SaveSystem::SaveProcessor> processor,
                          std::vector<std::shared_ptr<SaveSystem::ISaveHandler>> handlers,
                          std::vector<std::shared_ptr<SaveSystem::IPostSaveHandler>> postHandlers);
};

}  // namespace ProjectUtils
