/*
 * Instantiates engine templates with an injector made once from the container, so components are
 * injected while the tree is built; an unknown path comes back as null.
 */
#include "frame/objects/GameObjectFactory.h"

#include "frame/objects/IInjectable.h"

namespace ProjectUtils {

GameObjectFactory::GameObjectFactory(di::Container& container, std::shared_ptr<engine::Engine> engine)
    : m_Container(container), m_Engine(std::move(engine)), m_Injector(MakeComponentInjector(container)) {}

engine::GameObject* GameObjectFactory::Create(std::string_view resourcesPath, engine::GameObject* parent) {
    return m_Engine->GetTemplates().Instantiate(resourcesPath, parent, m_Injector);
}

}  // namespace ProjectUtils
