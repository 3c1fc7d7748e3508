#pragma once

#include <memory>
#include <string>
#include <vector>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "frame/objects/IGameObjectFactory.h"
#include "frame/objects/Injectable.h"
#include "shell/scene/layers/GameLayer.h"

namespace GameView {

// A feature's button for a layer that the layer's own screen cannot know, built from its
// template; bound as LayerButton by the feature's installer.
struct LayerButton {
    GameLayer Layer = GameLayer::Slots;
    std::string TemplatePath;
};

// On a layer's root: puts every bound button of that layer on it when the layer starts.
class LayerButtonsBehaviour final : public engine::Behaviour,
                                    public ProjectUtils::Injectable<LayerButtonsBehaviour> {
public:
    using Inject =
        di::Deps<std::vector<std::shared_ptr<LayerButton>>, di::Optional<ProjectUtils::IGameObjectFactory>>;
    void Init(std::vector<std::shared_ptr<LayerButton>> buttons,
              di::Optional<ProjectUtils::IGameObjectFactory> factory) {
        m_Buttons = std::move(buttons);
        m_Factory = std::move(factory);
    }

    // Set with the layer.
    GameLayer m_Layer = GameLayer::Slots;

protected:
    void Start() override;

private:
    std::vector<std::shared_ptr<LayerButton>> m_Buttons;
    std::shared_ptr<ProjectUtils::IGameObjectFactory> m_Factory;
};

}  // namespace GameView
