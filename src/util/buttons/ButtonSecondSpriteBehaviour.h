#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/pointer/IPointerDownHandler.h"
#include "engine/widgets/pointer/IPointerUpHandler.h"
#include "engine/widgets/pointer/PointerEventData.h"

namespace ProjectUtils {

// Shows another sprite on an image while a pointer is held down on the object.
class ButtonSecondSpriteBehaviour : public engine::Behaviour,
                                    public engine::widgets::IPointerDownHandler,
                                    public engine::widgets::IPointerUpHandler {
public:
    // Set with the screen.
    engine::widgets::Image* m_Target = nullptr;
    std::string m_PressedSprite;

    void OnPointerDown(const engine::widgets::PointerEventData& e) override;
    void OnPointerUp(const engine::widgets::PointerEventData& e) override;

protected:
    // Remembers the image's own sprite.
    void Awake() override;

private:
    std::string m_NormalSprite;
};

}  // namespace ProjectUtils
