/*
 * Ties a control's presence in the pool to its enable and disable calls. One Target is built at
 * the first registration and reused: disabling takes it out, enabling appends it again as the
 * newest. A marker set before that registration is built in, a later one is written to the shared
 * Target.
 */
#include "shell/tutorial/TutorialMarkerBehaviour.h"

#include "engine/GameObject.h"

namespace Tutorial {

namespace {

constexpr std::string_view ItemPlaceholder = "{0}";

}  // namespace

void TutorialMarkerBehaviour::SetItem(std::string_view itemName) {
    if (Marker.empty()) {
        m_ItemMarker = std::string(itemName);
    } else {
        std::string marker = Marker;
        // The search resumes after the inserted name, so a name containing "{0}" is not expanded
        // again. Marker "Buy{0}" with "Axe" gives "BuyAxe".
        for (std::size_t at = marker.find(ItemPlaceholder); at != std::string::npos;
             at = marker.find(ItemPlaceholder, at + itemName.size())) {
            marker.replace(at, ItemPlaceholder.size(), itemName);
        }
        m_ItemMarker = std::move(marker);
    }
    if (m_Target) {
        // The pool holds this same object, so lookups see the new marker without registering
        // again.
        m_Target->SetMarker(*m_ItemMarker);
    }
}

std::string TutorialMarkerBehaviour::GetMarker() const {
    return m_ItemMarker.value_or(Marker);
}

void TutorialMarkerBehaviour::Start() {
    m_Started = true;
    // Registering while hidden would leave the control in the pool with no OnDisable due to take
    // it out.
    if (GetGameObject().IsActiveInHierarchy()) {
        Register();
    }
}

void TutorialMarkerBehaviour::OnEnable() {
    // The first registration waits for Start, when the template has set every field.
    if (m_Started) {
        Register();
    }
}

void TutorialMarkerBehaviour::OnDisable() {
    if (m_Pool && m_Target) {
        m_Pool->RemoveTarget(m_Target.get());
    }
}

void TutorialMarkerBehaviour::Register() {
    if (!m_Pool) {
        return;
    }
    if (!m_Target) {
        std::optional<HighlightedArea> area;
        if (AreaTarget) {
            area = HighlightedArea{AreaTarget, AreaOffsets};
        }
        std::optional<Pointer> pointer;
        if (PointerTarget) {
            pointer = Pointer{PointerTarget, PointerLocation};
        }
        m_Target = std::make_shared<Target>(GetMarker(), area, pointer, Interactable);
    }
    m_Pool->AddTarget(m_Target);
}

}  // namespace Tutorial
