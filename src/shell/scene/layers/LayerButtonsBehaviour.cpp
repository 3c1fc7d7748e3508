/*
 * Goes through the bound buttons at start and creates those whose layer matches this one as
 * children of this object.
 */
#include "shell/scene/layers/LayerButtonsBehaviour.h"

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace GameView {

void LayerButtonsBehaviour::Start() {
    for (const auto& button : m_Buttons) {
        if (!button || button->Layer != m_Layer) {
            continue;
        }
        // A failed button is logged and the loop goes on.
        if (!m_Factory || !m_Factory->Create(button->TemplatePath, &GetGameObject())) {
            engine::Log::Error("[Layers] The layer's button " + button->TemplatePath + " cannot be made");
        }
    }
}

}  // namespace GameView
