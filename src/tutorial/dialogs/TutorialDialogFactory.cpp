/*
 * Creates a dialog in two steps, name to template path and path to object. Names without a path of
 * their own get the resolver's default, so no name is refused here.
 */
#include "tutorial/dialogs/TutorialDialogFactory.h"

#include <utility>

#include "values/Assert.h"

namespace Tutorial {

TutorialDialogFactory::TutorialDialogFactory(std::shared_ptr<const TutorialDialogPathResolver> pathResolver,
                                             std::shared_ptr<ProjectUtils::IGameObjectFactory> factory)
    : m_PathResolver(std::move(pathResolver)), m_Factory(std::move(factory)) {
    DebugUtils::Assert::IsNotNull(m_PathResolver);
    DebugUtils::Assert::IsNotNull(m_Factory);
}

engine::GameObject* TutorialDialogFactory::Create(std::string_view name) {
    return m_Factory->Create(m_PathResolver->GetDialogPath(name), nullptr);
}

}  // namespace Tutorial
