#pragma once

#include <string_view>

#include "engine/Behaviour.h"
#include "engine/widgets/ScrollRect.h"

namespace ItemsListView {

// Scrolls a view so that a row stands at the focus point; for the screens' events.
class ItemsListFocusBehaviour final : public engine::Behaviour {
public:
    static constexpr int NotFound = -1;

    engine::widgets::ScrollRect* m_Scroll = nullptr;
    float m_FocusAnchor = 1.0f;
    float m_FocusOffset = 0.0f;

    // The first active row from the one of that name on; row 0 when there is none.
    void Focus(std::string_view itemName);
    void Focus(int itemIndex);
};

}  // namespace ItemsListView
