#pragma once

#include <string>
#include <string_view>

#include "engine/SortingGroup.h"
#include "engine/Vector2.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Image.h"

namespace Meta::UI {

// Brings one picture of a part to the zoom point, larger and over the mast, and back.
class ZoomAnimation {
public:
    static constexpr std::string_view ZoomedLayer = "Mast";
    static constexpr float ZoomSize = 2.0f;
    static constexpr float Duration = 1.0f;

    // zoomPoint is a position in the picture's parent.
    ZoomAnimation(engine::widgets::Image& renderer, engine::Vector2 zoomPoint);

    void Zoom();
    void Unzoom();

private:
    void Kill();

    engine::widgets::Image* m_Renderer;
    engine::Vector2 m_RestingPosition;
    engine::Vector2 m_RestingScale;
    engine::SortingGroup* m_Sorting;
    std::string m_RestingLayer;
    engine::Vector2 m_ZoomPoint;
    engine::Vector2 m_ZoomedScale;
    engine::tween::Tween m_Scale;
    engine::tween::Tween m_Move;
};

}  // namespace Meta::UI
