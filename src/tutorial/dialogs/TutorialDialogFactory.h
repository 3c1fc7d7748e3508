/*
 * Lets a dialog manager open tutorial dialogs by speaker name, by joining a path resolver with a
 * general object factory.
 */
#pragma once

#include <memory>
#include <string_view>

#include "frame/objects/IGameObjectFactory.h"
#include "shell/dialogs/DialogManager.h"
#include "tutorial/dialogs/TutorialDialogPathResolver.h"

namespace Tutorial {

// Makes a tutorial dialog from the template its name resolves to.
class TutorialDialogFactory final : public GameView::DialogManager::IDialogFactory {
public:
    // Both are required and asserted in the constructor.
    TutorialDialogFactory(std::shared_ptr<const TutorialDialogPathResolver> pathResolver,
                          std::shared_ptr<ProjectUtils::IGameObjectFactory> factory);

    engine::GameObject* Create(std::string_view name) override;

private:
    // Shared and read only here: paths set on the resolver later still apply to the next Create.
    std::shared_ptr<const TutorialDialogPathResolver> m_PathResolver;
    std::shared_ptr<ProjectUtils::IGameObjectFactory> m_Factory;
};

}  // namespace Tutorial
