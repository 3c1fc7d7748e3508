#include "ui/main/GameSceneBuilder.h"

#include "core/loop/Ticker.h"
#include "frame/objects/Injectable.h"
#include "ui/main/MainScreen.h"

namespace GameView {

namespace {

// Runs the days from the game scene's frames.
class GameLoopBehaviour final : public engine::Behaviour, public ProjectUtils::Injectable<GameLoopBehaviour> {
public:
    using Inject = di::Deps<di::Optional<Ticker>>;
    void Init(di::Optional<Ticker> ticker) {
        if (auto* driver = GetComponent<TickerBehaviour>(); driver && ticker) {
            driver->Init(std::move(ticker));
        }
    }
};

}  // namespace

GameSceneBuilder::GameSceneBuilder(std::shared_ptr<engine::Engine> engine) {
    MainScreen::RegisterTemplates(engine->GetTemplates());
}

void GameSceneBuilder::Build(engine::Scene& scene) {
    MainScreen::Build(scene);
    engine::GameObject* loop = scene.Find("Canvas")->CreateChild("GameLoop");
    loop->AddComponent<TickerBehaviour>();
    loop->AddComponent<GameLoopBehaviour>();
}

void GameSceneBuilderInstaller::InstallBindings(di::Container& container) {
    container.Bind<ProjectUtils::ISceneBuilder>().To<GameSceneBuilder>().AsSingle();
}

}  // namespace GameView
