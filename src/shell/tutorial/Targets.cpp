/*
 * Maps a pointer side to its anchor and turn, and keeps one marked control whose parts are handed
 * out as they were given, except the interactable, which is checked for life on each read.
 */
#include "shell/tutorial/Targets.h"

#include <utility>

#include "values/Assert.h"

namespace Tutorial {

engine::Vector2 PivotOf(PointerLocation location) {
    switch (location) {
        case PointerLocation::Left:
            return {0.0f, 0.5f};
        case PointerLocation::Bottom:
            return {0.5f, 0.0f};
        case PointerLocation::Right:
            return {1.0f, 0.5f};
        case PointerLocation::Up:
            return {0.5f, 1.0f};
        default:
            return {0.5f, 0.5f};
    }
}

float RotationOf(PointerLocation location) {
    // Up gives 3 * 90 = 270; the centre values go past a full turn, so CenterBottom's 450 looks
    // the same as Bottom's 90.
    return static_cast<float>(static_cast<int>(location)) * 90.0f;
}

Target::Target(std::string marker, std::optional<HighlightedArea> area,
               std::optional<Tutorial::Pointer> pointer, engine::widgets::Selectable* interactable)
    : m_Marker(std::move(marker)),
      m_Area(area),
      m_Pointer(pointer),
      m_Interactable(interactable),
      m_InteractableLifetime(interactable ? interactable->GetGameObject().GetLifetime()
                                          : std::weak_ptr<void>{}) {}

engine::widgets::Selectable* Target::InteractableTarget() const {
    // The lifetime is tested before the pointer is followed: once it has expired, m_Interactable
    // may dangle.
    if (!m_Interactable || m_InteractableLifetime.expired() ||
        m_Interactable->GetGameObject().IsDestroyed()) {
        return nullptr;
    }
    return m_Interactable;
}

}  // namespace Tutorial
