#pragma once

#include "engine/Behaviour.h"
#include "engine/Rect.h"
#include "engine/RectTransform.h"

namespace engine::widgets {

// Clips the drawing and the raycasts of its children to its rectangle.
class Mask : public Behaviour {
public:
    // The mask object's own image is drawn unless this is off.
    bool GetShowMaskGraphic() const { return m_ShowMaskGraphic; }
    void SetShowMaskGraphic(bool value) { m_ShowMaskGraphic = value; }

private:
    bool m_ShowMaskGraphic = true;
};

// The axis-aligned bounds of an object's world corners, in canvas space.
Rect WorldRect(const RectTransform& transform);

}  // namespace engine::widgets
