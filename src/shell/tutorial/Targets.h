#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Vector2.h"
#include "engine/widgets/Selectable.h"

namespace Tutorial {

// Room around a highlighted control, in the highlight area's units; used instead of the area's
// own extra size when CustomOffsets is set.
struct Offsets {
    bool CustomOffsets = false;
    float Left = 0.0f;
    float Right = 0.0f;
    float Bottom = 0.0f;
    float Top = 0.0f;

    float ExtraWidth() const { return Left + Right; }
    float ExtraHeight() const { return Bottom + Top; }
    engine::Vector2 CentreOffset() const { return {(Right - Left) * 0.5f, (Top - Bottom) * 0.5f}; }
};

struct HighlightedArea {
    engine::RectTransform* Target = nullptr;
    Tutorial::Offsets Offsets;
};

// The side of the target the hand points at; the hand turns by the value times 90 degrees.
enum class PointerLocation : int {
    Left = 0,
    Bottom = 1,
    Right = 2,
    Up = 3,
    CenterLeft = 4,
    CenterBottom = 5,
    CenterRight = 6,
    CenterUp = 7,
};

// The point of the target's bounding box the hand goes to, as fractions from its lower left.
engine::Vector2 PivotOf(PointerLocation location);
float RotationOf(PointerLocation location);

struct Pointer {
    engine::RectTransform* Target = nullptr;
    PointerLocation Location = PointerLocation::Left;
};

// A control of some screen that steps name by its marker.
class ITarget {
public:
    virtual ~ITarget() = default;
    virtual const std::string& Marker() const = 0;
    virtual std::optional<HighlightedArea> GetHighlightedArea() const = 0;
    virtual std::optional<Tutorial::Pointer> GetPointer() const = 0;
    // Null when there is none, or it was destroyed.
    virtual engine::widgets::Selectable* InteractableTarget() const = 0;
};

class Target final : public ITarget {
public:
    Target(std::string marker, std::optional<HighlightedArea> area, std::optional<Tutorial::Pointer> pointer,
           engine::widgets::Selectable* interactable);

    const std::string& Marker() const override { return m_Marker; }
    void SetMarker(std::string marker) { m_Marker = std::move(marker); }
    std::optional<HighlightedArea> GetHighlightedArea() const override { return m_Area; }
    std::optional<Tutorial::Pointer> GetPointer() const override { return m_Pointer; }
    engine::widgets::Selectable* InteractableTarget() const override;

private:
    std::string m_Marker;
    std::optional<HighlightedArea> m_Area;
    std::optional<Tutorial::Pointer> m_Pointer;
    engine::widgets::Selectable* m_Interactable;
    std::weak_ptr<void> m_InteractableLifetime;
};

}  // namespace Tutorial
