#pragma once

#include "engine/Behaviour.h"

namespace engine::widgets {

// Overrides the sizes an object asks for (negative: not set), or keeps it out of layouts.
class LayoutElement : public Behaviour {
public:
    bool GetIgnoreLayout() const { return m_IgnoreLayout; }
    void SetIgnoreLayout(bool value) { m_IgnoreLayout = value; }
    float MinWidth = -1.0f;
    float MinHeight = -1.0f;
    float PreferredWidth = -1.0f;
    float PreferredHeight = -1.0f;
    float FlexibleWidth = -1.0f;
    float FlexibleHeight = -1.0f;

private:
    bool m_IgnoreLayout = false;
};

}  // namespace engine::widgets
