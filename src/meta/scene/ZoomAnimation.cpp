#include "meta/scene/ZoomAnimation.h"

#include "engine/GameObject.h"
#include "engine/tween/Shortcuts.h"

namespace Meta::UI {

ZoomAnimation::ZoomAnimation(engine::widgets::Image& renderer, engine::Vector2 zoomPoint)
    : m_Renderer(&renderer),
      m_RestingPosition(renderer.GetRectTransform().GetAnchoredPosition()),
      m_RestingScale(renderer.GetRectTransform().GetLocalScale()),
      m_RestingOrder(renderer.GetGameObject().GetSiblingIndex()),
      m_ZoomPoint(zoomPoint),
      m_ZoomedScale(m_RestingScale + engine::Vector2{ZoomSize, ZoomSize}) {}

void ZoomAnimation::Kill() {
    m_Scale.Kill();
    m_Move.Kill();
}

void ZoomAnimation::Zoom() {
    Kill();
    // Over the mast while it is looked at.
    m_Renderer->GetGameObject().SetAsLastSibling();
    m_Scale = engine::tween::ScaleTo(m_Renderer->GetRectTransform(), m_ZoomedScale, Duration);
    m_Move = engine::tween::MoveAnchored(m_Renderer->GetRectTransform(), m_ZoomPoint, Duration);
}

void ZoomAnimation::Unzoom() {
    Kill();
    m_Renderer->GetGameObject().SetSiblingIndex(m_RestingOrder);
    m_Scale = engine::tween::ScaleTo(m_Renderer->GetRectTransform(), m_RestingScale, Duration);
    m_Move = engine::tween::MoveAnchored(m_Renderer->GetRectTransform(), m_RestingPosition, Duration);
}

}  // namespace Meta::UI
