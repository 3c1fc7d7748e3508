#pragma once

#include "engine/Behaviour.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/widgets/ScrollRect.h"

namespace ProjectUtils {

// The settings every lazy list shares, whatever its key, and its scroll view: the content's
// placement, the scroll offset and the visible area.
class LazyListBase : public engine::Behaviour {
public:
    enum class FocusAnchor { Top = 0, Bottom = 1 };
    enum class ItemsDisablePolicy {
        DoNotDisable = 0,
        DisableInvisible = 1,
        DisableInvisibleWhenListDisabled = 2,
        DisableAllWhenListDisabled = 3,
        ReleaseAllWhenListDisabled = 4,
        // Rows that leave the view give their objects back to the factory at once, so a long
        // list keeps objects only for the rows in sight and recycles them while it scrolls.
        ReleaseInvisible = 5,
    };
    enum class ItemsOrderPolicy { DoNotOrder = 0, Ascending = 1, Descending = 2 };

    struct Offsets {
        float Items = 0.0f;   // between two neighbouring rows
        float Top = 0.0f;     // above the first row
        float Bottom = 0.0f;  // below the last row
    };

    // A visible area: distances from the content's upper edge, growing downward.
    struct Range {
        float TopBound = 0.0f;
        float Height = 0.0f;
        float BottomBound() const { return TopBound + Height; }
        bool IsValid() const { return Height > 0.0f; }
    };

    // Changes within this many units of the last evaluated area cause no work.
    static constexpr float MovementThreshold = 1.0f;

    void SetScroll(engine::widgets::ScrollRect* scroll);
    engine::widgets::ScrollRect* GetScroll() const { return m_Scroll; }
    void SetOffsets(Offsets offsets) { m_Offsets = offsets; }
    const Offsets& GetOffsets() const { return m_Offsets; }
    void SetFocusAnchor(FocusAnchor anchor) { m_FocusAnchor = anchor; }
    FocusAnchor GetFocusAnchor() const { return m_FocusAnchor; }
    void SetItemsDisablePolicy(ItemsDisablePolicy policy) { m_ItemsDisablePolicy = policy; }
    ItemsDisablePolicy GetItemsDisablePolicy() const { return m_ItemsDisablePolicy; }
    void SetItemsOrderPolicy(ItemsOrderPolicy policy) { m_ItemsOrderPolicy = policy; }
    ItemsOrderPolicy GetItemsOrderPolicy() const { return m_ItemsOrderPolicy; }

    void SetScrollEnabled(bool scrollEnabled);

    // The distance from the content's upper edge to the viewport's (Top), or from the content's
    // lower edge to the viewport's (Bottom).
    float GetScrollOffset() const;
    // Clamped to the content's range.
    void SetScrollOffset(float offset);

    Range EvaluateVisibleArea() const;

protected:
    void Awake() override;

    // Null without a scroll view or its content.
    engine::RectTransform* Content() const;
    float ViewportHeight() const;
    float ContentRectHeight() const;
    float ContentWidth() const;
    void StopScrollMovement();
    // The scroll view moves only while it is allowed to and the content is taller than the view.
    void CheckIfMovementEnabled();
    void SetContentHeight(float contentHeight);
    // Top-centre anchored, `top` below the content's upper edge.
    static void Place(engine::GameObject& object, float top);

    // The area the rows were last shown for.
    const Range& VisibleArea() const { return m_VisibleArea; }
    void SetVisibleArea(const Range& area) { m_VisibleArea = area; }

private:
    void SetUp();
    engine::RectTransform* Viewport() const;

    engine::widgets::ScrollRect* m_Scroll = nullptr;
    Offsets m_Offsets;
    FocusAnchor m_FocusAnchor = FocusAnchor::Top;
    ItemsDisablePolicy m_ItemsDisablePolicy = ItemsDisablePolicy::DisableInvisibleWhenListDisabled;
    ItemsOrderPolicy m_ItemsOrderPolicy = ItemsOrderPolicy::DoNotOrder;
    Range m_VisibleArea;
    bool m_ScrollEnabled = true;
    bool m_Awake = false;
};

}  // namespace ProjectUtils
