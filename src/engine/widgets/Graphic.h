#pragma once

#include "engine/Behaviour.h"
#include "engine/resources/Rgba.h"
#include "engine/widgets/Mesh.h"

namespace engine::widgets {

// Multiplies two colours channel by channel.
Rgba Multiply(Rgba a, Rgba b);

// Something drawn in a rectangle: the base of Image and Text. The tint is set by selectables'
// colour transitions and multiplies the colour when drawn, so the colour the game set stays.
class Graphic : public Behaviour {
public:
    Rgba GetColour() const { return m_Colour; }
    void SetColour(Rgba colour) { m_Colour = colour; }
    Rgba GetTint() const { return m_Tint; }
    void SetTint(Rgba tint) { m_Tint = tint; }
    // Colour times tint.
    Rgba GetDrawColour() const { return Multiply(m_Colour, m_Tint); }

    // Only raycast targets are hit by pointers.
    bool IsRaycastTarget() const { return m_RaycastTarget; }
    void SetRaycastTarget(bool value) { m_RaycastTarget = value; }

    // Graphics drawn as triangles of their own fill mesh for rect (canvas space) and return true;
    // the others (images, text) are drawn by the renderer directly. The vertex colours are
    // multiplied by the tint when drawn. Meshes are built every frame, so a change shows on the
    // next one.
    virtual bool PopulateMesh(const Rect& rect, Mesh& mesh) const { return false; }

private:
    Rgba m_Colour{};
    Rgba m_Tint{};
    bool m_RaycastTarget = true;
};

}  // namespace engine::widgets
