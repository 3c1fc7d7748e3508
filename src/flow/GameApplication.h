#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "di/Contexts.h"
#include "di/SceneContext.h"
#include "engine/Engine.h"
#include "flow/PlatformServices.h"

namespace ProjectUtils {

// One run of the game: the engine, the containers and the scenes. A feature gives a scene its
// screens by binding a ProjectUtils::ISceneBuilder; the other scenes stay bare. Start opens the start-up
// scene, which builds the game over the next frames and then opens the first scene of the saved game.
class GameApplication {
public:
    static constexpr std::string_view StartupScene = "Startup";

    explicit GameApplication(PlatformServices platform);
    ~GameApplication();
    GameApplication(const GameApplication&) = delete;
    GameApplication& operator=(const GameApplication&) = delete;

    void Start();

    engine::Engine& GetEngine() { return *m_Engine; }
    di::Contexts& GetContexts() { return m_Contexts; }
    // The container of the scene built last; null before the first game scene.
    di::Container* GetSceneContainer() { return m_Scene ? &m_Scene->Container() : nullptr; }
    // The bar's value after each start-up step so far.
    const std::vector<float>& GetStartupSteps() const { return *m_StartupSteps; }

private:
    void BindPlatform();
    void RegisterScenes();
    void NewSceneContext();
    // The feature's own content of the scene when one is bound; false when there is none.
    bool BuildFeatureScene(const std::string& name, engine::Scene& scene);
    void InjectSceneObjects(engine::Scene& scene);

    // Built first and destroyed last: every container's service may call on it until it goes.
    std::unique_ptr<engine::Engine> m_Engine;
    PlatformServices m_Platform;
    di::Contexts m_Contexts;
    std::unique_ptr<di::SceneContext> m_Scene;
    // The scene being replaced may still call on its collaborators while it goes.
    std::unique_ptr<di::SceneContext> m_PreviousScene;
    std::shared_ptr<std::vector<float>> m_StartupSteps = std::make_shared<std::vector<float>>();
};

}  // namespace ProjectUtils
