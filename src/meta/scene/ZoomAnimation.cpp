/*
 * Takes a picture to the zoom point and back with a pair of scale and move tweens. The constructor
 * records the current position, scale and sorting layer as the resting state, so it must run while
 * the picture is at rest. Zoom and Unzoom stop the running tweens first, so either can interrupt
 * the other.
 */
#include "meta/scene/ZoomAnimation.h"

#include "engine/GameObject.h"
#include "engine/tween/Shortcuts.h"

namespace Meta::UI {

// ZoomSize is added to the scale, not multiplied: a resting scale of (1, 1) zooms to (3, 3). The
// resting layer and zoomed scale are computed from earlier members, so the declaration order in
// the class matters.
ZoomAnimation::ZoomAnimation(engine::widgets::Image& renderer, engine::Vector2 zoomPoint)
    : m_Renderer(&renderer),
      m_RestingPosition(renderer.GetRectTransform().GetAnchoredPosition()),
      m_RestingScale(renderer.GetRectTransform().GetLocalScale()),
      m_Sorting(renderer.GetGameObject().GetComponent<engine::SortingGroup>()
                    ? renderer.GetGameObject().GetComponent<engine::SortingGroup>()
                    : renderer.GetGameObject().AddComponent<engine::SortingGroup>()),
      m_RestingLayer(m_Sorting->GetSortingLayerName()),
      m_ZoomPoint(zoomPoint),
      m_ZoomedScale(m_RestingScale + engine::Vector2{ZoomSize, ZoomSize}) {}

void ZoomAnimation::Kill() {
    m_Scale.Kill();
    m_Move.Kill();
}

void ZoomAnimation::Zoom() {
    Kill();
    // Over the mast and the other parts while it is looked at.
    m_Sorting->SetSortingLayerName(std::string(ZoomedLayer));
    m_Scale = engine::tween::ScaleTo(m_Renderer->GetRectTransform(), m_ZoomedScale, Duration);
    m_Move = engine::tween::MoveAnchored(m_Renderer->GetRectTransform(), m_ZoomPoint, Duration);
}

void ZoomAnimation::Unzoom() {
    Kill();
    // The layer changes back at once, before the way back has finished.
    m_Sorting->SetSortingLayerName(m_RestingLayer);
    m_Scale = engine::tween::ScaleTo(m_Renderer->GetRectTransform(), m_RestingScale, Duration);
    m_Move = engine::tween::MoveAnchored(m_Renderer->GetRectTransform(), m_RestingPosition, Duration);
}

}  // namespace Meta::UI
