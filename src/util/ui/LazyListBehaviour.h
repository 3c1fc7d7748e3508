/*
 * Keeps a record for each row but asks the factory for an object only when the row comes into
 * view. Setting, inserting, removing or moving rows recomputes their bounds and the content
 * height, then UpdateVisibility finds the visible run by binary search and activates it;
 * LateUpdate repeats that when the view has moved. The searches need m_Items sorted by position,
 * so a structural change also shifts the bounds of the rows it displaces. What happens to rows out
 * of view depends on the disable policy.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "util/ui/IItemsFactory.h"
#include "util/ui/LazyListBase.h"
#include "util/ui/ObjectLink.h"

namespace ProjectUtils {

// A virtualised vertical list over a scroll view: one row per key, laid out top to bottom from
// the factory's heights, with an object only for the rows that have come into view. The scroll
// view and the settings are wired in the template before the object is activated.
template <class TKey>
class LazyListBehaviour : public LazyListBase {
public:
    struct Item {
        TKey Key{};
        float TopBound = 0.0f;
        float BottomBound = 0.0f;
        ObjectLink Transform;
        // Equality looks at the key alone, so an update finds a row's old record though its bounds
        // have changed.
        friend bool operator==(const Item& a, const Item& b) { return a.Key == b.Key; }
    };

    // Hides the base setter, which is not virtual. The visible run is tracked only under
    // ReleaseInvisible, so after a switch the next release has to look at every row.
    void SetItemsDisablePolicy(ItemsDisablePolicy policy) {
        LazyListBase::SetItemsDisablePolicy(policy);
        m_RunKnown = false;
    }

    int GetItemsCount() const { return static_cast<int>(m_Items.size()); }
    const std::vector<Item>& GetItems() const { return m_Items; }
    // With offsets of 10 above, 5 between and 20 below, two rows of 100 span 10 to 110 and 115 to
    // 215, and the content is 235 high. No rows give 0, whatever the offsets.
    float GetContentHeight() const {
        return m_Items.empty() ? 0.0f : m_Items.back().BottomBound + GetOffsets().Bottom;
    }

    // Objects are offered to the old factory before it is replaced. The rows go too, so SetItems
    // has to follow.
    void SetFactory(std::shared_ptr<IItemsFactory<TKey>> factory) {
        for (Item& item : m_Items) {
            ReleaseGameObject(item);
        }
        m_Items.clear();
        m_Factory = std::move(factory);
    }

    // Gives back every current object, even for keys that stay; UpdateItems keeps those. Unless
    // keys is empty, the index must name a row, or the lookup throws std::out_of_range.
    void SetItems(const std::vector<TKey>& keys, int focusedItemIdx) {
        InternalSetItems(keys);
        if (!m_Items.empty()) {
            FocusOnItemWithIndex(focusedItemIdx);
        }
        CheckIfMovementEnabled();
    }
    void SetItems(const std::vector<TKey>& keys, const TKey& focusedItemKey) {
        InternalSetItems(keys);
        if (!m_Items.empty()) {
            FocusOnItemWithKey(focusedItemKey);
        }
        CheckIfMovementEnabled();
    }

    void UpdateItems(const std::vector<TKey>& keys) {
        if (m_Items.empty()) {
            SetItems(keys, 0);
            return;
        }
        InternalUpdateItems(keys);
        UpdateVisibility(EvaluateVisibleArea());
        CheckIfMovementEnabled();
    }
    void UpdateItems(const std::vector<TKey>& keys, int focusedItemIndex) {
        if (m_Items.empty()) {
            SetItems(keys, focusedItemIndex);
            return;
        }
        InternalUpdateItems(keys);
        if (!m_Items.empty()) {
            FocusOnItemWithIndex(focusedItemIndex);
        }
        CheckIfMovementEnabled();
    }
    void UpdateItems(const std::vector<TKey>& keys, const TKey& focusedItemKey) {
        if (m_Items.empty()) {
            SetItems(keys, focusedItemKey);
            return;
        }
        InternalUpdateItems(keys);
        if (!m_Items.empty()) {
            FocusOnItemWithKey(focusedItemKey);
        }
        CheckIfMovementEnabled();
    }

    void FocusOnItemWithIndex(int itemIdx) {
        if (m_Items.empty()) {
            return;
        }
        // SetScrollOffset clamps, so a row near the end may stop short of the focus position.
        SetScrollOffset(GetScrollOffset(itemIdx));
        UpdateVisibility(EvaluateVisibleArea());
    }
    // An unknown key gives -1, which becomes the first row.
    void FocusOnItemWithKey(const TKey& key) { FocusOnItemWithIndex(std::max(FindItemIndex(key), 0)); }

    // A tween of the scroll offset to the row's focus offset; the caller plays or sequences it.
    engine::tween::Tween GetFocusOnItemWithIndexAnimation(int itemIdx, float duration) {
        // The target offset is worked out now; rows added or removed while the tween runs do not
        // change it.
        auto tween =
            engine::tween::TweenManager::For(GetEngine())
                .To([this] { return GetScrollOffset(); }, [this](float offset) { SetScrollOffset(offset); },
                    GetScrollOffset(itemIdx), duration);
        // The lambdas hold the bare list pointer, hence the link to the list's object. Earlier
        // scroll movement is stopped so that it does not compete with the tween.
        tween.SetLink(GetGameObject()).OnStart([this] { StopScrollMovement(); });
        return tween;
    }
    engine::tween::Tween GetFocusOnItemWithKeyAnimation(const TKey& key, float duration) {
        return GetFocusOnItemWithIndexAnimation(std::max(FindItemIndex(key), 0), duration);
    }

    engine::GameObject* GetItem(int itemIdx) const {
        return itemIdx >= 0 && itemIdx < GetItemsCount() ? m_Items[itemIdx].Transform.Get() : nullptr;
    }
    engine::GameObject* GetItem(const TKey& key) const { return GetItem(FindItemIndex(key)); }

    bool IsVisible(int itemIdx) const {
        if (itemIdx < 0 || itemIdx >= GetItemsCount()) {
            return false;
        }
        const Range area = EvaluateVisibleArea();
        // Same edges as UpdateVisibility: for an area of 100 to 400, a row ending at 100 counts,
        // one starting at 400 does not. The object's active flag plays no part.
        return area.IsValid() && m_Items[itemIdx].BottomBound >= area.TopBound &&
               m_Items[itemIdx].TopBound < area.BottomBound();
    }
    bool IsVisible(const TKey& key) const { return IsVisible(FindItemIndex(key)); }

    void InsertItems(int startIdx, const std::vector<TKey>& keys) {
        if (keys.empty()) {
            return;
        }
        // The new rows take their places first, so their span can be measured: one row of 50 with
        // a gap of 5 pushes the rows after it down by 55. startIdx may be 0 up to the item count.
        const int count = CreateItems(startIdx, keys);
        MoveItems(startIdx + count, GetItemsCount(), GetMoveDistance(startIdx, count));
        AfterStructureChange();
    }
    void InsertItem(int itemIdx, const TKey& key) { InsertItems(itemIdx, std::vector<TKey>{key}); }

    void RemoveItems(int startIdx, int count) {
        if (count <= 0) {
            return;
        }
        // The distance comes from the rows being removed, so the rest is shifted before they are
        // erased. The range must lie within the list.
        MoveItems(startIdx + count, GetItemsCount(), -GetMoveDistance(startIdx, count));
        for (int i = startIdx; i < startIdx + count; ++i) {
            ReleaseGameObject(m_Items[i]);
        }
        m_Items.erase(m_Items.begin() + startIdx, m_Items.begin() + startIdx + count);
        AfterStructureChange();
    }
    void RemoveItem(int itemIdx) { RemoveItems(itemIdx, 1); }
    void RemoveItem(engine::GameObject* itemTransform) {
        for (int i = 0; i < GetItemsCount(); ++i) {
            // Without the null test, a null argument would match the first row that has no object.
            if (itemTransform && m_Items[i].Transform.Get() == itemTransform) {
                RemoveItems(i, 1);
                return;
            }
        }
    }
    void RemoveItem(const TKey& key) {
        const int index = FindItemIndex(key);
        if (index >= 0) {
            RemoveItems(index, 1);
        }
    }

    // Moves the run of count rows at startIdx before the row that stands at targetIdx now.
    void RelocateItems(int startIdx, int count, int targetIdx) {
        const int end = startIdx + count;
        // A target inside the run or right behind it leaves the order as it is.
        if (count <= 0 || (targetIdx >= startIdx && targetIdx <= end)) {
            return;
        }
        // Distances are measured before any bound changes. With rows A, B, C, D of 100 and a gap
        // of 5, moving A before D shifts A down 210 and B and C up 105; the rotation then gives B,
        // C, A, D, so the vector stays sorted for the searches.
        const float run = GetMoveDistance(startIdx, count);
        if (targetIdx < startIdx) {
            const float between = GetMoveDistance(targetIdx, startIdx - targetIdx);
            MoveItems(targetIdx, startIdx, run);
            MoveItems(startIdx, end, -between);
            std::rotate(m_Items.begin() + targetIdx, m_Items.begin() + startIdx, m_Items.begin() + end);
        } else {
            const float between = GetMoveDistance(end, targetIdx - end);
            MoveItems(startIdx, end, between);
            MoveItems(end, targetIdx, -run);
            std::rotate(m_Items.begin() + startIdx, m_Items.begin() + end, m_Items.begin() + targetIdx);
        }
        AfterStructureChange();
    }
    void RelocateItem(int itemIdx, int targetIdx) { RelocateItems(itemIdx, 1, targetIdx); }

    using LazyListBase::GetScrollOffset;
    // The offset that brings the row to the focus position.
    float GetScrollOffset(int itemIdx) const {
        // Throws std::out_of_range for a bad index. With a top offset of 10, a row starting at 115
        // gives 105 for Top, which leaves that offset visible above the row.
        const Item& item = m_Items.at(itemIdx);
        return GetFocusAnchor() == FocusAnchor::Top
                   ? item.TopBound - GetOffsets().Top
                   : ContentRectHeight() - (item.BottomBound + GetOffsets().Bottom);
    }

protected:
    // Rows that came into view while the list was off (or were given back when it went off) are
    // shown again at once, not only once the view moves.
    void OnEnable() override {
        if (!m_Items.empty()) {
            UpdateVisibility(EvaluateVisibleArea());
        }
    }

    void LateUpdate(float) override {
        const Range area = EvaluateVisibleArea();
        // Compared with the last area shown, not the last frame, so slow movement adds up: steps
        // of 0.4 trigger an update on the third. A height change goes first because it also needs
        // clamping and the scroll switch.
        if (std::fabs(area.Height - VisibleArea().Height) > MovementThreshold) {
            OnViewportChanged();
        } else if (std::fabs(area.TopBound - VisibleArea().TopBound) > MovementThreshold) {
            UpdateVisibility(area);
        }
    }

    void OnDisable() override {
        if (m_Items.empty()) {
            return;
        }
        switch (GetItemsDisablePolicy()) {
            case ItemsDisablePolicy::DoNotDisable:
            case ItemsDisablePolicy::DisableInvisible:
            case ItemsDisablePolicy::ReleaseInvisible:
                break;
            case ItemsDisablePolicy::DisableInvisibleWhenListDisabled:
                if (VisibleArea().IsValid()) {
                    const int first = IndexOfFirstItemNotUpper(VisibleArea().TopBound);
                    DisableItemsOutOfRange(first, IndexOfFirstItemLower(first, VisibleArea().BottomBound()));
                }
                break;
            case ItemsDisablePolicy::DisableAllWhenListDisabled:
                for (Item& item : m_Items) {
                    if (engine::GameObject* object = item.Transform.Get()) {
                        object->SetActive(false);
                    }
                }
                break;
            case ItemsDisablePolicy::ReleaseAllWhenListDisabled:
                for (Item& item : m_Items) {
                    ReleaseGameObject(item);
                    // The link is cleared as well, because the factory may keep the object alive;
                    // the row would otherwise switch on an object it no longer owns.
                    item.Transform.Reset();
                }
                break;
        }
    }

    void OnTransformParentChanged() override {
        if (!m_Items.empty() && std::fabs(ViewportHeight() - VisibleArea().Height) > MovementThreshold) {
            OnViewportChanged();
        }
    }

    void OnDestroy() override {
        for (Item& item : m_Items) {
            ReleaseGameObject(item);
        }
        m_Items.clear();
    }

private:
    int FindItemIndex(const TKey& key) const {
        for (int i = 0; i < GetItemsCount(); ++i) {
            if (m_Items[i].Key == key) {
                return i;
            }
        }
        return -1;
    }

    float GetTopOffset(int startIdx) const {
        return startIdx <= 0 ? GetOffsets().Top : m_Items[startIdx - 1].BottomBound + GetOffsets().Items;
    }

    // Lays the rows out from startIdx without making objects. The rows behind are not shifted;
    // InsertItems does that. Without a factory, heights are 0.
    int CreateItems(int startIdx, const std::vector<TKey>& keys) {
        std::vector<Item> created;
        created.reserve(keys.size());
        float top = GetTopOffset(startIdx);
        for (const TKey& key : keys) {
            const float height = m_Factory ? m_Factory->GetHeight(key) : 0.0f;
            created.push_back(Item{key, top, top + height, {}});
            top += height + GetOffsets().Items;
        }
        m_Items.insert(m_Items.begin() + startIdx, std::make_move_iterator(created.begin()),
                       std::make_move_iterator(created.end()));
        return static_cast<int>(created.size());
    }

    void ResizeContent() { SetContentHeight(GetContentHeight()); }

    void OnViewportChanged() {
        StopScrollMovement();
        // Setting the offset to itself clamps it to the new limit.
        SetScrollOffset(GetScrollOffset());
        UpdateVisibility(EvaluateVisibleArea());
        CheckIfMovementEnabled();
    }

    void AfterStructureChange() {
        // Indices have shifted, so the stored run no longer says which rows hold objects. The
        // content is resized before the offset is clamped, since the limit depends on its height,
        // and the area is read last.
        m_RunKnown = false;
        ResizeContent();
        SetScrollOffset(GetScrollOffset());
        UpdateVisibility(EvaluateVisibleArea());
        CheckIfMovementEnabled();
    }

    // For an area of 100 to 300 and rows at 10-110, 115-215, 220-320 and 325-425, this gives 0 and
    // IndexOfFirstItemLower gives 3, so rows 0 to 2 are visible.
    int IndexOfFirstItemNotUpper(float top) const {
        auto it = std::lower_bound(m_Items.begin(), m_Items.end(), top,
                                   [](const Item& item, float value) { return item.BottomBound < value; });
        return static_cast<int>(it - m_Items.begin());
    }
    int IndexOfFirstItemLower(int first, float bottom) const {
        auto it = std::lower_bound(m_Items.begin() + first, m_Items.end(), bottom,
                                   [](const Item& item, float value) { return item.TopBound < value; });
        return static_cast<int>(it - m_Items.begin());
    }

    void UpdateVisibility(const Range& area) {
        // An area without height, as when the scroll view is missing, changes nothing and is not
        // recorded.
        if (!area.IsValid()) {
            return;
        }
        const int first = IndexOfFirstItemNotUpper(area.TopBound);
        const int end = IndexOfFirstItemLower(first, area.BottomBound());
        // Leaving rows go back first, so the rows coming in can take their objects.
        if (GetItemsDisablePolicy() == ItemsDisablePolicy::ReleaseInvisible) {
            ReleaseItemsOutOfRange(first, end);
        }
        for (int i = first; i < end; ++i) {
            ActivateItem(m_Items[i]);
        }
        if (GetItemsDisablePolicy() == ItemsDisablePolicy::DisableInvisible) {
            DisableItemsOutOfRange(first, end);
        }
        ReorderItems();
        SetVisibleArea(area);
    }

    void ActivateItem(Item& item) {
        if (engine::GameObject* object = item.Transform.Get()) {
            object->SetActive(true);
            return;
        }
        engine::RectTransform* content = Content();
        engine::GameObject* object =
            m_Factory && content ? m_Factory->Create(item.Key, ContentWidth()) : nullptr;
        // When no object could be made the link stays empty, so the next update tries again while
        // the row is in view.
        if (!object) {
            item.Transform.Reset();
            return;
        }
        // Parented first, as Place sets anchors and position relative to the parent.
        object->SetParent(&content->GetGameObject(), false);
        item.Transform = ObjectLink(object);
        Place(item);
    }

    static void Place(Item& item) {
        if (engine::GameObject* object = item.Transform.Get()) {
            LazyListBase::Place(*object, item.TopBound);
        }
    }

    void DisableItemsOutOfRange(int first, int end) {
        for (int i = first - 1; i >= 0; --i) {
            engine::GameObject* object = m_Items[i].Transform.Get();
            if (!object || !object->IsActiveSelf()) {
                break;
            }
            object->SetActive(false);
        }
        for (int i = end; i < GetItemsCount(); ++i) {
            engine::GameObject* object = m_Items[i].Transform.Get();
            if (!object || !object->IsActiveSelf()) {
                break;
            }
            object->SetActive(false);
        }
    }

    // Only the rows of the last visible run can hold objects, unless rows were moved, inserted,
    // removed or handed over since; then every row is looked at once.
    void ReleaseItemsOutOfRange(int first, int end) {
        const int count = GetItemsCount();
        // A last run of 3 to 8 (end excluded) and a new one of 5 to 10 mean looking at rows 3 to 7
        // and releasing 3 and 4. The clamp covers a list that has become shorter since.
        const int from = m_RunKnown ? std::min(m_RunFirst, count) : 0;
        const int to = m_RunKnown ? std::min(m_RunEnd, count) : count;
        for (int i = from; i < to; ++i) {
            if (i < first || i >= end) {
                ReleaseGameObject(m_Items[i]);
                m_Items[i].Transform.Reset();
            }
        }
        m_RunFirst = first;
        m_RunEnd = end;
        m_RunKnown = true;
    }

    void ReorderItems() {
        if (GetItemsOrderPolicy() == ItemsOrderPolicy::DoNotOrder) {
            return;
        }
        // Goes top to bottom, so putting each object last leaves siblings in row order, and
        // putting each first reverses it.
        for (Item& item : m_Items) {
            engine::GameObject* object = item.Transform.Get();
            if (!object || !object->IsActiveSelf()) {
                continue;
            }
            if (GetItemsOrderPolicy() == ItemsOrderPolicy::Ascending) {
                object->SetAsLastSibling();
            } else {
                object->SetAsFirstSibling();
            }
        }
    }

    // The gap is included, so this is how far the rows behind move when the run comes or goes.
    // count must be at least 1.
    float GetMoveDistance(int startIdx, int count) const {
        return m_Items[startIdx + count - 1].BottomBound - m_Items[startIdx].TopBound + GetOffsets().Items;
    }

    void MoveItems(int from, int to, float distance) {
        for (int i = from; i < to; ++i) {
            m_Items[i].TopBound += distance;
            m_Items[i].BottomBound += distance;
            Place(m_Items[i]);
        }
    }

    // Destroys the object only when there is no factory or it refuses it. The link is left as it
    // is, so callers drop the row or reset the link.
    void ReleaseGameObject(Item& item) {
        engine::GameObject* object = item.Transform.Get();
        if (object && !(m_Factory && m_Factory->Release(object, item.Key))) {
            object->DestroyImmediate();
        }
    }

    void InternalSetItems(const std::vector<TKey>& keys) {
        for (Item& item : m_Items) {
            ReleaseGameObject(item);
        }
        m_Items.clear();
        // No row holds an object now, so an empty known run spares a full scan.
        m_RunFirst = m_RunEnd = 0;
        m_RunKnown = true;
        CreateItems(0, keys);
        ResizeContent();
    }

    void InternalUpdateItems(const std::vector<TKey>& keys) {
        std::vector<Item> created;
        for (Item& item : m_Items) {
            // Rows with a live object are set aside, and the new rows claim them by key. Going
            // from A, B, C to B, D keeps B's object, releases those of A and C, and leaves D
            // without one until it is seen.
            if (item.Transform.Get()) {
                created.push_back(std::move(item));
            }
        }
        m_Items.clear();
        CreateItems(0, keys);
        for (Item& item : m_Items) {
            auto match = std::find(created.begin(), created.end(), item);
            if (match != created.end()) {
                item.Transform = match->Transform;
                Place(item);
                // Erased once claimed, so two rows with equal keys do not share an object.
                created.erase(match);
            }
        }
        for (Item& left : created) {
            ReleaseGameObject(left);
        }
        m_RunKnown = false;
        ResizeContent();
    }

    std::vector<Item> m_Items;
    std::shared_ptr<IItemsFactory<TKey>> m_Factory;
    // The visible run of the last update, under ReleaseInvisible.
    int m_RunFirst = 0;
    int m_RunEnd = 0;
    bool m_RunKnown = false;
};

}  // namespace ProjectUtils
