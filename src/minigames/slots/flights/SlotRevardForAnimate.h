#pragma once

#include "engine/Behaviour.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/widgets/Image.h"

namespace SlotsView {

// The ticket or star that flies from a win: turned about three axes, shown flat on the screen (a
// turn about x narrows its height, one about y its width), with a glow and a trail.
class SlotRevardForAnimate final : public engine::Behaviour {
public:
    engine::widgets::Image* m_Glow = nullptr;
    engine::ParticleSystem* m_Trail = nullptr;

    // Degrees; each keeps the other two.
    void SetRotateX(float angle);
    void SetRotateY(float angle);
    void SetRotateZ(float angle);
    void SetRotation(float x, float y, float z);
    float RotateX() const { return m_Rotation[0]; }
    float RotateY() const { return m_Rotation[1]; }
    float RotateZ() const { return m_Rotation[2]; }
    void SetScale(float scale);
    float Scale() const { return m_Scale; }
    float GlowAlpha() const;
    void SetGlowAlpha(float alpha);

private:
    void Apply();

    float m_Rotation[3] = {0.0f, 0.0f, 0.0f};
    float m_Scale = 1.0f;
};

}  // namespace SlotsView
