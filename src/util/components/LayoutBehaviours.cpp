/*
 * Two layout helpers: one fits a panel's height to its content, checking each update but resizing
 * only on a change; the other lets a target's layout components run briefly, then switches them
 * off from a routine.
 */
#include "util/components/LayoutBehaviours.h"

#include <algorithm>
#include <cmath>

#include "engine/widgets/layout/ContentSizeFitter.h"
#include "engine/widgets/layout/VerticalLayoutGroup.h"

namespace ProjectUtils {

void PanelResizerBehaviour::OnEnable() {
    if (m_Content == nullptr || m_Panel == nullptr) {
        return;
    }
    // Stored before Resize, which reads the content height from this field.
    m_PrevContentHeight = m_Content->GetRect().Height;
    Resize();
}

void PanelResizerBehaviour::Update(float) {
    if (m_Content == nullptr || m_Panel == nullptr) {
        return;
    }
    float height = m_Content->GetRect().Height;
    if (height != m_PrevContentHeight) {
        m_PrevContentHeight = height;
        Resize();
    }
}

void PanelResizerBehaviour::Resize() {
    // With content 200, m_DeltaHeight 20 and m_MinHeight 100 the height is 220. Anchors spanning
    // 0.25 of a parent 800 high already give 200, so the size delta becomes 20.
    float height = std::nearbyint(std::max(m_MinHeight, m_PrevContentHeight + m_DeltaHeight));
    // The size with the current anchors: what the anchors already span is not part of the delta.
    float anchored =
        m_Panel->GetParentRect().Height * (m_Panel->GetAnchorMax().Y - m_Panel->GetAnchorMin().Y);
    engine::Vector2 delta = m_Panel->GetSizeDelta();
    m_Panel->SetSizeDelta({delta.X, height - anchored});
}

void DisableAutolayoutBehaviour::OnEnable() {
    if (m_Target == nullptr) {
        return;
    }
    // Needed on each enable, since an earlier run leaves the components off.
    SetLayoutEnabled(true);
    StartRoutine(SwitchOffRoutine(this));
}

// Needs a non-null m_Target, which OnEnable tests first; either component may be absent.
void DisableAutolayoutBehaviour::SetLayoutEnabled(bool enabled) {
    if (auto* group = m_Target->GetComponent<engine::widgets::VerticalLayoutGroup>()) {
        group->SetEnabled(enabled);
    }
    if (auto* fitter = m_Target->GetComponent<engine::widgets::ContentSizeFitter>()) {
        fitter->SetEnabled(enabled);
    }
}

engine::Routine DisableAutolayoutBehaviour::SwitchOffRoutine(DisableAutolayoutBehaviour* self) {
    for (int i = 0; i < LayoutFrames; ++i) {
        co_yield engine::EndOfFrame{};
    }
    self->SetLayoutEnabled(false);
}

}  // namespace ProjectUtils
