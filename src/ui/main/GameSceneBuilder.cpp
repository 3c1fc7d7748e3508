/*
 * Fills the game scene: the main screen comes first, then a loop object that drives the days, then
 * the sound library. The later steps find "Canvas" by name, so the main screen must be built
 * before them.
 */
#include "ui/main/GameSceneBuilder.h"

#include "core/loop/Ticker.h"
#include "core/loop/TickerBehaviour.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "frame/objects/Injectable.h"
#include "ui/main/MainScreen.h"
#include "util/audio/SoundLibrary.h"

namespace GameView {

namespace {

// Runs the days from the game scene's frames.
class GameLoopBehaviour final : public engine::Behaviour, public ProjectUtils::Injectable<GameLoopBehaviour> {
public:
    using Inject = di::Deps<di::Optional<Ticker>>;
    // Hands the ticker to the TickerBehaviour on the same object. If either is absent, nothing is
    // started.
    void Init(di::Optional<Ticker> ticker) {
        if (auto* driver = GetComponent<TickerBehaviour>(); driver && ticker) {
            driver->Init(std::move(ticker));
        }
    }
};

}  // namespace

void GameSceneBuilder::Build(engine::Scene& scene) {
    MainScreen::Build(scene);
    engine::GameObject* loop = scene.Find("Canvas")->CreateChild("GameLoop");
    loop->AddComponent<TickerBehaviour>();
    // Added after TickerBehaviour, because Init looks for that component on this object.
    loop->AddComponent<GameLoopBehaviour>();
    Quenby::Audio::SoundLibrary::AddTo(*scene.Find("Canvas"));
}

}  // namespace GameView
