#pragma once

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/widgets/Image.h"
#include "ui/items/welfare/services/WelfareEffect.h"

namespace ItemsView {

// The icon of the kind a service raises.
class EffectIconBehaviour final : public engine::Behaviour {
public:
    struct Icon {
        std::string Type;
        std::string Sprite;
    };

    std::vector<Icon> m_Icons;
    engine::widgets::Image* m_Target = nullptr;

    void SetEffect(const WelfareEffect& effect);
};

}  // namespace ItemsView
