#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "frame/objects/IGameObjectFactory.h"
#include "shell/scene/GameSceneObjects.h"
#include "shell/scene/ISceneOverlayClient.h"
#include "shell/scene/SceneOverlay.h"
#include "util/ui/ObjectLink.h"

namespace MiniGames {

// Puts a feature's button, built from its template, on the main view's content when the game
// scene starts, and takes it off when it goes.
class MainViewButtonClient final : public GameView::ISceneOverlayClient {
public:
    static constexpr std::string_view ContentPath = "Content";

    MainViewButtonClient(std::shared_ptr<ProjectUtils::IGameObjectFactory> factory,
                         std::string_view buttonPath)
        : m_Factory(std::move(factory)), m_ButtonPath(buttonPath) {}

    GameView::SceneOverlay Overlay() const override { return GameView::SceneOverlay::GameOver; }
    void Attach(engine::GameObject& layer, const GameView::GameSceneObjects& scene) override;
    void Detach() override;

private:
    std::shared_ptr<ProjectUtils::IGameObjectFactory> m_Factory;
    std::string m_ButtonPath;
    ProjectUtils::ObjectLink m_Button;
};

}  // namespace MiniGames
