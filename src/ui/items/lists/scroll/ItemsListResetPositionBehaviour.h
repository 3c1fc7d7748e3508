#pragma once

#include "engine/Behaviour.h"
#include "engine/widgets/ScrollRect.h"

namespace ItemsListView {

// Scrolls its view back to the top each time it is shown.
class ItemsListResetPositionBehaviour final : public engine::Behaviour {
public:
    engine::widgets::ScrollRect* m_Scroll = nullptr;

protected:
    void OnEnable() override;
};

}  // namespace ItemsListView
