/*
 * Declares the title behaviour, whose two public calls share a single sequence.
 */
#pragma once

#include "engine/Behaviour.h"
#include "engine/Vector2.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/widgets/Graphic.h"

// A title that pops in and shrinks away.
class ShowAndHideTitle final : public engine::Behaviour {
public:
    // Not owned. While it is null, showing and hiding animate nothing.
    engine::widgets::Graphic* m_Text = nullptr;

    void ShowTitle();
    void HideTitle();

private:
    void Animate(float fromAlpha, engine::Vector2 fromScale, float toAlpha, engine::Vector2 toScale,
                 float duration, engine::tween::Ease scaleEase);

    engine::tween::Sequence MainSeq;
};
