/*
 * Binds the yacht scene's builder as a single scene builder and offers the yacht and water model
 * templates through the container.
 */
#include "collections/yacht/YachtInstaller.h"

#include "collections/yacht/YachtScene.h"
#include "frame/game/ISceneBuilder.h"
#include "frame/objects/TemplateSource.h"

namespace GameCollection {

void YachtInstaller::InstallBindings(di::Container& container) {
    container.Bind<ProjectUtils::ISceneBuilder>().To<YachtSceneBuilder>().AsSingle();
    ProjectUtils::BindTemplates<YachtModelTemplates>(container);
}

}  // namespace GameCollection
