#pragma once

#include <string>

#include "engine/widgets/Graphic.h"

namespace engine::widgets {

// A sprite of data/Art/Sprites.csv by name, drawn to fill the rectangle; an empty name draws a
// plain rectangle of the colour. A filled image shows only the fill amount of it.
class Image : public Graphic {
public:
    enum class ImageType { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical };
    // Left or bottom: the fill grows from there; Right or top: from the other end.
    enum class FillOrigin { Start, End };

    const std::string& GetSprite() const { return m_Sprite; }
    void SetSprite(std::string sprite) { m_Sprite = std::move(sprite); }
    // Drawn instead of the sprite while set (sprite-swap transitions); empty for none.
    const std::string& GetOverrideSprite() const { return m_OverrideSprite; }
    void SetOverrideSprite(std::string sprite) { m_OverrideSprite = std::move(sprite); }
    const std::string& GetActiveSprite() const {
        return m_OverrideSprite.empty() ? m_Sprite : m_OverrideSprite;
    }

    ImageType GetType() const { return m_Type; }
    void SetType(ImageType type) { m_Type = type; }
    FillMethod GetFillMethod() const { return m_FillMethod; }
    void SetFillMethod(FillMethod method) { m_FillMethod = method; }
    FillOrigin GetFillOrigin() const { return m_FillOrigin; }
    void SetFillOrigin(FillOrigin origin) { m_FillOrigin = origin; }
    float GetFillAmount() const { return m_FillAmount; }
    // Clamped to [0, 1].
    void SetFillAmount(float amount);

    // The part of rect (the object's rectangle) that is drawn.
    Rect FilledRect(const Rect& rect) const;

private:
    std::string m_Sprite;
    std::string m_OverrideSprite;
    ImageType m_Type = ImageType::Simple;
    FillMethod m_FillMethod = FillMethod::Horizontal;
    FillOrigin m_FillOrigin = FillOrigin::Start;
    float m_FillAmount = 1.0f;
};

}  // namespace engine::widgets
