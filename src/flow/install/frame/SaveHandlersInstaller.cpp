#include "flow/install/frame/SaveHandlersInstaller.h"

#include "core/CharacterStateSaveHandler.h"

namespace ProjectUtils {

SaveHandlersInstaller::SaveHandlersInstaller(
    std::shared_ptr<SaveSystem::SaveProcessor> processor,
    std::vector<std::shared_ptr<SaveSystem::ISaveHandler>> handlers,
    std::vector<std::shared_ptr<SaveSystem::IPostSaveHandler>> postHandlers) {
    for (auto& handler : handlers) {
        processor->AddHandler(std::move(handler));
    }
    for (auto& handler : postHandlers) {
        processor->AddHandler(std::move(handler));
    }
}

}  // namespace ProjectUtils
