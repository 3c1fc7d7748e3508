/*
 * Declares the factory that joins the engine's templates to the container, which supplies both
 * constructor arguments.
 */
#pragma once

#include <memory>
#include <string_view>

#include "di/Container.h"
#include "engine/Engine.h"
#include "frame/objects/IGameObjectFactory.h"

namespace ProjectUtils {

// Builds templates of the engine through the container it was created in.
class GameObjectFactory : public IGameObjectFactory {
public:
    using Interfaces = di::Types<IGameObjectFactory>;
    using Inject = di::Deps<di::Container, engine::Engine>;

    GameObjectFactory(di::Container& container, std::shared_ptr<engine::Engine> engine);

    using IGameObjectFactory::Create;
    engine::GameObject* Create(std::string_view resourcesPath, engine::GameObject* parent) override;

private:
    di::Container& m_Container;
    std::shared_ptr<engine::Engine> m_Engine;
    // Passed to each instantiation. It holds the container by reference, so the container has to
    // outlive this factory.
    engine::Injector m_Injector;
};

}  // namespace ProjectUtils
