#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "frame/objects/IGameObjectFactory.h"
#include "shell/scene/GameSceneObjects.h"
#include "shell/scene/ISceneOverlayClient.h"
#include "shell/scene/SceneOverlay.h"
#include "util/ui/ObjectLink.h"

namespace GameView {

// Puts a feature's button, built from its template, on the main view's content when the game
// scene starts, and takes it off when it goes.
class MainViewButtonClient final : public ISceneOverlayClient {
public:
    static constexpr std::string_view ContentPath = "Content";

    MainViewButtonClient(std::shared_ptr<ProjectUtils::IGameObjectFactory> factory,
                         std::string_view buttonPath)
        : m_Factory(std::move(factory)), m_ButtonPath(buttonPath) {}

    SceneOverlay Overlay() const override { return SceneOverlay::GameOver; }
    void Attach(engine::GameObject& layer, const GameSceneObjects& scene) override;
    void Detach() override;

private:
    std::shared_ptr<ProjectUtils::IGameObjectFactory> m_Factory;
    std::string m_ButtonPath;
    ProjectUtils::ObjectLink m_Button;
};

}  // namespace GameView
