#pragma once

#include <memory>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "frame/objects/Injectable.h"
#include "shell/scene/layers/LayersManager.h"

namespace GameView {

// Shows its button only while a layer is open over the main view, so the way back is there
// exactly when the main view (and its bottom bar) is hidden; a layer with a way out of its own
// (the slot machine) shows only that one.
class LayersBackButtonBehaviour final : public engine::Behaviour,
                                        public ProjectUtils::Injectable<LayersBackButtonBehaviour> {
public:
    using Inject = di::Deps<di::Optional<LayersManager>>;
    void Init(di::Optional<LayersManager> layers) { m_Layers = std::move(layers); }

    // Set with the screen.
    engine::GameObject* m_Button = nullptr;

protected:
    void Start() override { Refresh(); }
    void Update(float) override { Refresh(); }

private:
    void Refresh();

    std::shared_ptr<LayersManager> m_Layers;
};

}  // namespace GameView
