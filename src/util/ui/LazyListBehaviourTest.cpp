/*
 * Checks a scrolling list that gives objects only to the rows its viewport has reached, using a
 * real engine scene rather than mocks. The fixture builds a 200 by 100 viewport and a logging row
 * factory, and Wire must join them to the list before items are set. Setting or focusing items
 * lays out bounds from the factory's heights and realises the rows in view at once, while a
 * changed scroll offset or view size is followed by an engine tick before rows are compared. Tests
 * then read row bounds, row objects and the factory's logs, which record what the list asked for,
 * created and gave back.
 */
#include "util/ui/LazyListBehaviour.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/widgets/EventSystem.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ScrollRect.h"
#include "util/ui/GameObjectsCache.h"
#include "util/ui/IItemsFactory.h"
#include "util/ui/LazyListBase.h"

namespace ProjectUtils {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Key = std::string;
using List = LazyListBehaviour<Key>;

// Rows of known heights, recycled through the objects cache as the game's factories do.
class RowFactory : public IItemsFactory<Key> {
public:
    explicit RowFactory(GameObjectsCache& cache) : m_Cache(cache) {}

    // Logs the request, unlike GetHeightOf, so HeightAsked holds just the list's own questions and
    // not the lookups that Create makes.
    float GetHeight(const Key& key) override {
        HeightAsked.push_back(key);
        auto it = Heights.find(key);
        return it == Heights.end() ? DefaultHeight : it->second;
    }
    // Prefers a parked object and makes a new one in the active scene when the cache has none. The
    // scene is reached through the cache's container, so the container must be set before the
    // first row is created.
    engine::GameObject* Create(const Key& key, float width) override {
        Created.push_back(key);
        engine::GameObject* row = m_Cache.Take("Row");
        if (!row) {
            row = m_Cache.GetContainer()->GetScene().GetEngine().GetScenes().GetActiveScene().CreateObject(
                "Row");
        }
        // A recycled object still carries the name and size of the row it served before, so both
        // are written on each creation.
        row->SetName("Row" + key);
        row->GetRectTransform().SetSizeDelta({width, GetHeightOf(key)});
        return row;
    }
    // The answer decides ownership: true means the object is now parked in the cache, false leaves
    // it to the list, which then destroys it. The key is logged in both cases.
    bool Release(engine::GameObject* transform, const Key& key) override {
        Released.push_back(key);
        if (!Accept) {
            return false;
        }
        m_Cache.Add("Row", transform);
        return true;
    }

    float GetHeightOf(const Key& key) const {
        auto it = Heights.find(key);
        return it == Heights.end() ? DefaultHeight : it->second;
    }

    // Keys absent here get DefaultHeight, so the numeric keys made by Keys() are 50 high unless a
    // test adds them.
    std::map<Key, float> Heights;
    float DefaultHeight = 50.0f;
    bool Accept = true;
    // Calls in the order they arrived. Tests clear these between phases when just the later calls
    // matter.
    std::vector<Key> HeightAsked, Created, Released;

private:
    GameObjectsCache& m_Cache;
};

// Owns the engine, the cache and the scene objects shared by the tests. The raw pointers refer to
// objects and components in the engine's scene, so they dangle once a test destroys those objects.
class LazyListTest : public ::testing::Test {
protected:
    LazyListTest() {
        // The console switch is static and outlives the fixture, which is why the destructor turns
        // it back on.
        engine::Log::SetConsoleEnabled(false);
        engine::GameObject* parked = engine.GetScenes().GetActiveScene().CreateObject("GameObjectsCache");
        // Rows parked under an inactive object are inactive in the hierarchy even if their own
        // flag stays on.
        parked->SetActive(false);
        cache.SetContainer(parked);

        canvas = engine.GetScenes().GetActiveScene().CreateObject("Canvas");
        canvas->GetRectTransform().SetAnchorMin({0, 0});
        canvas->GetRectTransform().SetAnchorMax({1, 1});
        canvas->GetRectTransform().SetSizeDelta({0, 0});
        view = canvas->CreateChild("View");
        engine::RectTransform& rt = view->GetRectTransform();
        // With anchors and pivot at the lower left corner, the view covers canvas y 100 to 200.
        // The world positions expected further down are worked out from these two edges.
        rt.SetAnchorMin({0, 0});
        rt.SetAnchorMax({0, 0});
        rt.SetPivot({0, 0});
        rt.SetAnchoredPosition({0, 100});
        rt.SetSizeDelta({200, 100});
        view->AddComponent<engine::widgets::Image>();
        scroll = view->AddComponent<engine::widgets::ScrollRect>();
        scroll->SetHorizontal(false);
        // Without inertia the content stops when the pointer does, so the offset after a drag can
        // be bounded by the distance dragged.
        scroll->SetInertia(false);
        scroll->SetMovementType(engine::widgets::ScrollRect::MovementType::Clamped);
        content = view->CreateChild("Content");
        // The vertical anchors start at 0.5, so the 1.0 read after Wire was written by the list.
        content->GetRectTransform().SetAnchorMin({0, 0.5f});
        content->GetRectTransform().SetAnchorMax({1, 0.5f});
        content->GetRectTransform().SetSizeDelta({0, 0});
        scroll->SetContent(&content->GetRectTransform());
        // The list sits on the viewport object beside the scroll component, with the content as a
        // child, so destroying the view ends all of them together.
        list = view->AddComponent<List>();
        factory = std::make_shared<RowFactory>(cache);
        factory->Heights = {{"a", 100.0f}, {"b", 50.0f}};
    }
    ~LazyListTest() override { engine::Log::SetConsoleEnabled(true); }

    // The offsets are the gap between rows, the space above the first and the space below the
    // last, in that order. By default "a" spans 20-120 and "b" 130-180, in content 210 high.
    void Wire(LazyListBase::Offsets offsets = {10, 20, 30}) {
        list->SetScroll(scroll);
        list->SetOffsets(offsets);
        list->SetFactory(factory);
    }
    void Frame() { engine.Tick(1.0f / 60.0f); }
    // The pivot is at the bottom, so the lower edge stays at canvas y 100 and the upper edge
    // moves.
    void SetViewHeight(float height) { view->GetRectTransform().SetSizeDelta({200, height}); }
    // Moves the content directly, bypassing the list's clamping setter, so the list has to notice
    // the movement during a frame. With the content anchored at its top, y is the distance
    // scrolled down.
    void SetContentY(float y) { content->GetRectTransform().SetAnchoredPosition({0, y}); }

    // The keys of the rows that hold an object (active or not).
    std::vector<Key> Realised() const {
        std::vector<Key> keys;
        for (int i = 0; i < list->GetItemsCount(); ++i) {
            if (list->GetItem(i)) {
                keys.push_back(list->GetItems()[i].Key);
            }
        }
        return keys;
    }
    // Reads the row's own active flag, so a row counts as shown even where an ancestor is
    // inactive. Rows that are realised but switched off are left out.
    std::vector<Key> Shown() const {
        std::vector<Key> keys;
        for (int i = 0; i < list->GetItemsCount(); ++i) {
            if (list->GetItem(i) && list->GetItem(i)->IsActiveSelf()) {
                keys.push_back(list->GetItems()[i].Key);
            }
        }
        return keys;
    }
    static std::vector<Key> Keys(int count) {
        std::vector<Key> keys;
        for (int i = 0; i < count; ++i) {
            keys.push_back(std::to_string(i));
        }
        return keys;
    }
    // The row must be realised, because GetItem gives null for a row without an object. Values go
    // negative down the list.
    float RowY(int index) const { return list->GetItem(index)->GetRectTransform().GetAnchoredPosition().Y; }

    engine::Engine engine;
    engine::widgets::EventSystem events{engine};
    GameObjectsCache cache;
    engine::GameObject* canvas = nullptr;
    engine::GameObject* view = nullptr;
    engine::GameObject* content = nullptr;
    engine::widgets::ScrollRect* scroll = nullptr;
    List* list = nullptr;
    std::shared_ptr<RowFactory> factory;
};

TEST_F(LazyListTest, SetUpAnchorsTheContentAtTheFocusEndAndStopsScrolling) {
    Wire();
    const engine::RectTransform& rt = content->GetRectTransform();
    // With anchors and pivot on the upper edge, a change of content height extends or shortens the
    // lower end and leaves the top rows where they are.
    EXPECT_FLOAT_EQ(rt.GetAnchorMin().Y, 1.0f);
    EXPECT_FLOAT_EQ(rt.GetAnchorMax().Y, 1.0f);
    EXPECT_FLOAT_EQ(rt.GetPivot().Y, 1.0f);
    EXPECT_FLOAT_EQ(rt.GetAnchorMin().X, 0.0f);
    EXPECT_FLOAT_EQ(rt.GetAnchorMax().X, 1.0f);
    // No items are set yet, so there is nothing to scroll.
    EXPECT_FALSE(scroll->IsEnabled());
}

TEST_F(LazyListTest, EmptyKeysGiveNoContentNoObjectsAndNoScrolling) {
    Wire();
    list->SetItems({}, 0);
    Frame();
    // The top and bottom offsets of 20 and 30 are not counted when there are no rows, otherwise an
    // empty list would be 50 high.
    EXPECT_FLOAT_EQ(content->GetRectTransform().GetRect().Height, 0.0f);
    EXPECT_THAT(factory->Created, IsEmpty());
    EXPECT_FALSE(scroll->IsEnabled());
    // An index past the end is answered with null or false, so callers may ask without checking
    // the count.
    EXPECT_EQ(list->GetItem(0), nullptr);
    EXPECT_FALSE(list->IsVisible(0));
}

TEST_F(LazyListTest, BoundsFollowHeightsAndOffsets) {
    Wire();
    list->SetItems({"a", "b"}, 0);
    ASSERT_EQ(list->GetItemsCount(), 2);
    // From the top: 20 of space, 100 for "a" to 120, a gap of 10, 50 for "b" to 180, then 30 of
    // space, which makes 210. The gap goes between rows and not after the last one.
    EXPECT_FLOAT_EQ(list->GetItems()[0].TopBound, 20.0f);
    EXPECT_FLOAT_EQ(list->GetItems()[0].BottomBound, 120.0f);
    EXPECT_FLOAT_EQ(list->GetItems()[1].TopBound, 130.0f);
    EXPECT_FLOAT_EQ(list->GetItems()[1].BottomBound, 180.0f);
    EXPECT_FLOAT_EQ(content->GetRectTransform().GetRect().Height, 210.0f);
    // One question per key, in list order. All heights are needed up front because each bound
    // depends on the rows above it, even when those rows are never realised.
    EXPECT_THAT(factory->HeightAsked, ElementsAre("a", "b"));
    EXPECT_TRUE(scroll->IsEnabled());
}

// Requested goes into the setter, Offset is what remains after clamping, and Visible lists the
// keys that should then hold objects.
struct OffsetCase {
    float Requested;
    float Offset;
    std::vector<Key> Visible;
};

class LazyListOffsets : public LazyListTest, public ::testing::WithParamInterface<OffsetCase> {};

// Viewport 100 over rows 20-120 and 130-180 in content 210.
TEST_P(LazyListOffsets, RealiseExactlyTheRowsInTheArea) {
    Wire();
    list->SetItems({"a", "b"}, 0);
    list->SetScrollOffset(GetParam().Requested);
    list->FocusOnItemWithIndex(0);  // from the top, to test each offset from a fresh list
    // Rows seen earlier keep their objects under the default policy, so the position from which an
    // offset is approached matters to what is realised.
    list->SetItems({"a", "b"}, 0);
    list->SetScrollOffset(GetParam().Requested);
    Frame();
    EXPECT_FLOAT_EQ(list->GetScrollOffset(), GetParam().Offset);
    EXPECT_THAT(Realised(), ::testing::ElementsAreArray(GetParam().Visible));
    // Visibility is checked against the same expected keys, so here a row is realised exactly when
    // it is in view.
    for (int i = 0; i < 2; ++i) {
        const bool expected = std::find(GetParam().Visible.begin(), GetParam().Visible.end(),
                                        list->GetItems()[i].Key) != GetParam().Visible.end();
        EXPECT_EQ(list->IsVisible(i), expected) << i;
    }
}

// At 25 the area is 25-125 and stops short of "b" at 130; at 40 it is 40-140 and takes it in. At
// 110, the limit of 210 - 100, "a" still shows its last 10 units. A request of 500 is cut to 110
// and -5 is raised to 0.
INSTANTIATE_TEST_SUITE_P(Area, LazyListOffsets,
                         ::testing::Values(OffsetCase{0, 0, {"a"}}, OffsetCase{25, 25, {"a"}},
                                           OffsetCase{40, 40, {"a", "b"}}, OffsetCase{110, 110, {"a", "b"}},
                                           OffsetCase{500, 110, {"a", "b"}}, OffsetCase{-5, 0, {"a"}}));

TEST_F(LazyListTest, RowTouchingTheAreaBottomIsNotVisibleButOneTouchingItsTopIs) {
    Wire({0, 0, 0});
    list->SetItems(Keys(6), 0);  // rows of 50: 0-50, 50-100, ...
    // Row 2 begins at 100, exactly where the area 0-100 ends, so it gets no object yet.
    EXPECT_THAT(Realised(), ElementsAre("0", "1"));
    list->SetScrollOffset(100);  // area 100-200
    Frame();
    EXPECT_TRUE(list->IsVisible(1));  // its lower edge touches the top
    EXPECT_TRUE(list->IsVisible(3));
    EXPECT_FALSE(list->IsVisible(4));  // its upper edge touches the bottom
    // Row 0 has left the view but keeps the object it got at offset 0.
    EXPECT_THAT(Realised(), ElementsAre("0", "1", "2", "3"));
}

TEST_F(LazyListTest, RealisedRowsSitUnderTheContentAtTheirTop) {
    Wire();
    // "b" starts at 130 and the top offset of 20 is kept above it, so the focus offset is 110.
    // That is also the furthest the list can scroll, and "a" still reaches to 120.
    list->SetItems({"a", "b"}, 1);
    ASSERT_THAT(Realised(), ElementsAre("a", "b"));
    for (int i = 0; i < 2; ++i) {
        engine::GameObject* row = list->GetItem(i);
        EXPECT_EQ(row->GetParent(), content);
        // Anchoring each row by its top centre makes its y simply the negated top bound, whatever
        // its height.
        EXPECT_EQ(row->GetRectTransform().GetAnchorMin(), (engine::Vector2{0.5f, 1.0f}));
        EXPECT_EQ(row->GetRectTransform().GetAnchorMax(), (engine::Vector2{0.5f, 1.0f}));
        EXPECT_EQ(row->GetRectTransform().GetPivot(), (engine::Vector2{0.5f, 1.0f}));
        EXPECT_FLOAT_EQ(RowY(i), -list->GetItems()[i].TopBound);
        EXPECT_FLOAT_EQ(row->GetRectTransform().GetRect().Width, 200.0f);
    }
    // Focused on "b": its upper edge 20 below the viewport's upper edge (canvas y 200).
    EXPECT_FLOAT_EQ(list->GetScrollOffset(), 110.0f);
    // Corner 1 is on the upper edge and corner 0, used for the bottom anchor, on the lower.
    EXPECT_FLOAT_EQ(list->GetItem(1)->GetRectTransform().GetWorldCorners()[1].Y, 200.0f - 20.0f);
}

TEST_F(LazyListTest, ShortContentLeavesOffsetZeroAndScrollingOff) {
    Wire();
    // Content of 210 in a view of 400 has no room to move. The limit must stop at 0 rather than
    // become -190, for focusing as well as for the setter.
    SetViewHeight(400);
    list->SetItems({"a", "b"}, 1);
    EXPECT_FLOAT_EQ(list->GetScrollOffset(), 0.0f);
    EXPECT_FALSE(scroll->IsEnabled());
    list->SetScrollOffset(30);
    EXPECT_FLOAT_EQ(list->GetScrollOffset(), 0.0f);
}

// The scroll component is on only while the owner allows it and the content is taller than the
// view. Here 210 exceeds 100, so the owner's flag alone decides.
TEST_F(LazyListTest, ScrollSwitchFollowsTheOwnerFlag) {
    Wire();
    list->SetItems({"a", "b"}, 0);
    EXPECT_TRUE(scroll->IsEnabled());
    list->SetScrollEnabled(false);
    EXPECT_FALSE(scroll->IsEnabled());
    list->SetScrollEnabled(true);
    EXPECT_TRUE(scroll->IsEnabled());
}

TEST_F(LazyListTest, BottomAnchorStartsAtTheEndAndFocusesOnLowerEdges) {
    list->SetFocusAnchor(LazyListBase::FocusAnchor::Bottom);
    Wire();
    EXPECT_FLOAT_EQ(content->GetRectTransform().GetPivot().Y, 0.0f);
    list->SetItems({"a", "b"}, 0);
    // Offsets are counted from the end with this anchor, so 0 shows the last 100 units, 110-210.
    list->SetScrollOffset(0);
    Frame();
    EXPECT_THAT(Realised(), ElementsAre("a", "b"));
    EXPECT_FLOAT_EQ(list->EvaluateVisibleArea().TopBound, 110.0f);

    list->FocusOnItemWithIndex(1);
    // The last row's lower edge 30 above the viewport's lower edge (canvas y 100).
    EXPECT_FLOAT_EQ(list->GetItem(1)->GetRectTransform().GetWorldCorners()[0].Y, 100.0f + 30.0f);

    // The first row's lower edge lands where the last row's is at the end: 30 above the bottom.
    list->FocusOnItemWithIndex(0);
    // Row "a" ends at 120 and 30 is kept below it, so the area ends at 150 and starts at 50. The
    // distance to the content's end, 210 - 150, gives 60.
    EXPECT_FLOAT_EQ(list->GetScrollOffset(), 60.0f);
    EXPECT_FLOAT_EQ(list->EvaluateVisibleArea().TopBound, 50.0f);
    EXPECT_FLOAT_EQ(list->GetItem(0)->GetRectTransform().GetWorldCorners()[0].Y, 100.0f + 30.0f);
}

TEST_F(LazyListTest, MovementWithinOneUnitIsPickedUpOnceItAddsUp) {
    Wire();
    SetViewHeight(129.5f);  // area 0-129.5; "b" starts at 130
    list->SetItems({"a", "b"}, 0);
    Frame();
    EXPECT_THAT(Realised(), ElementsAre("a"));
    // The area would now end at 130.3, past the start of "b", but a move of less than one unit
    // from the last handled position is passed over.
    SetContentY(0.8f);
    Frame();
    EXPECT_THAT(Realised(), ElementsAre("a"));
    // The distance is taken from the last handled position, 0, and not from 0.8. Comparing with
    // the previous frame would see a step of just 0.4, and slow scrolling would never bring rows
    // in.
    SetContentY(1.2f);
    Frame();
    EXPECT_THAT(Realised(), ElementsAre("a", "b"));
}

TEST_F(LazyListTest, ResizedViewportIsReclampedAndRealised) {
    Wire();
    list->SetItems({"a", "b"}, 1);  // offset 110
    // The largest offset falls from 210 - 100 to 210 - 150. The frame has to apply it though
    // nothing scrolled.
    SetViewHeight(150);
    Frame();
    EXPECT_FLOAT_EQ(list->GetScrollOffset(), 60.0f);
    EXPECT_FLOAT_EQ(list->EvaluateVisibleArea().Height, 150.0f);
}

TEST_F(LazyListTest, DraggingRealisesRowsAsTheyComeIntoView) {
    Wire({0, 0, 0});
    list->SetItems(Keys(20), 0);
    Frame();
    EXPECT_THAT(Realised(), ElementsAre("0", "1"));
    // Drag the content up by 160 (past the drag threshold the drag counts from where it began).
    engine.PushPointerEvent({engine::PointerEvent::Kind::Down, 100, 120});
    Frame();
    // Eight moves of 20 end at 280, outside the view, so the drag must go on after the pointer has
    // left it. The range accepted below leaves room for one step of 20 to be lost.
    for (int i = 1; i <= 8; ++i) {
        engine.PushPointerEvent({engine::PointerEvent::Kind::Move, 100, 120 + 20.0f * i});
        Frame();
    }
    engine.PushPointerEvent({engine::PointerEvent::Kind::Up, 100, 280});
    Frame();
    const float offset = list->GetScrollOffset();
    EXPECT_GE(offset, 140.0f);
    EXPECT_LE(offset, 160.0f);
    // Rows seen on the way stay realised; the last one is the row under the area's bottom.
    const int last = static_cast<int>((offset + 100.0f) / 50.0f - 0.0001f);
    EXPECT_EQ(static_cast<int>(Realised().size()), last + 1);
    for (int i = 0; i <= last; ++i) {
        EXPECT_FLOAT_EQ(RowY(i), -50.0f * i);
    }
    EXPECT_EQ(list->GetItem(last + 1), nullptr);
    // Equal counts show that no row was created twice on the way.
    EXPECT_EQ(factory->Created.size(), Realised().size());
}

TEST_F(LazyListTest, DisableInvisibleSwitchesOffRowsThatLeftTheView) {
    list->SetItemsDisablePolicy(LazyListBase::ItemsDisablePolicy::DisableInvisible);
    Wire({0, 0, 0});
    list->SetItems(Keys(10), 0);
    // The offset goes up in steps so that neighbouring rows are realised without a gap. At 100,
    // row 0 is switched off, while row 1, ending at 100, still counts as visible.
    for (float offset : {50.0f, 100.0f}) {
        list->SetScrollOffset(offset);
        Frame();
    }
    EXPECT_THAT(Shown(), ElementsAre("1", "2", "3"));  // area 100-200
    list->SetScrollOffset(160);
    Frame();
    EXPECT_THAT(Shown(), ElementsAre("3", "4", "5"));
    // Switching off keeps the object, so the rows can come back without the factory.
    EXPECT_THAT(Realised(), ElementsAre("0", "1", "2", "3", "4", "5"));
    // The walk outward stops at the first row already off: after a jump, rows further away stay.
    list->SetScrollOffset(0);
    Frame();
    // Going outward from row 1, row 2 is already off and ends the walk before it reaches rows 3 to
    // 5.
    EXPECT_THAT(Shown(), ElementsAre("0", "1", "3", "4", "5"));
}

TEST_F(LazyListTest, ReleaseInvisibleRecyclesRowsThatLeftTheView) {
    list->SetItemsDisablePolicy(LazyListBase::ItemsDisablePolicy::ReleaseInvisible);
    Wire({0, 0, 0});
    list->SetItems(Keys(40), 0);
    EXPECT_THAT(Realised(), ElementsAre("0", "1"));
    // The steps run from 0 to 1890. An area of 100 over rows of 50 meets at most three of them,
    // counting one that touches its top.
    for (float offset = 0; offset <= 1900.0f; offset += 30.0f) {
        list->SetScrollOffset(offset);
        Frame();
        EXPECT_LE(Realised().size(), 3u) << offset;
        EXPECT_EQ(Realised(), Shown()) << offset;
        // Released rows must also leave the content, so its children are exactly the realised
        // rows.
        EXPECT_EQ(content->GetChildCount(), static_cast<int>(Realised().size())) << offset;
    }
    // At the end, area 1900-2000: row 37 touches its top.
    EXPECT_THAT(Realised(), ElementsAre("37", "38", "39"));
    EXPECT_EQ(factory->Created.size(), factory->Released.size() + 3);
    // Three objects served the whole way down: the rows coming in took those the leaving ones parked.
    EXPECT_EQ(cache.GetContainer()->GetChildCount() + content->GetChildCount(), 3);
    // A jump far away gives back every row of the old run, not only its neighbours.
    list->FocusOnItemWithIndex(0);
    EXPECT_THAT(Realised(), ElementsAre("0", "1"));
}

TEST_F(LazyListTest, ReleaseInvisibleAfterRowsMovedGivesBackEveryRowOutOfView) {
    list->SetItemsDisablePolicy(LazyListBase::ItemsDisablePolicy::ReleaseInvisible);
    Wire({0, 0, 0});
    list->SetItems(Keys(10), 0);
    // The area 200-300 takes in row 3, which ends at 200, along with rows 4 and 5.
    list->SetScrollOffset(200);
    Frame();
    EXPECT_THAT(Realised(), ElementsAre("3", "4", "5"));
    // Rows 3 to 5 keep their objects but move down to indices 6 to 8, out of the area 200-300.
    list->InsertItems(0, {"x", "y", "z"});
    // These keys are now at indices 3 to 5, since the offset stays at 200 while the three new rows
    // push the old ones down by 150.
    EXPECT_THAT(Realised(), ElementsAre("0", "1", "2"));
    EXPECT_EQ(content->GetChildCount(), 3);
    list->UpdateItems(Keys(10));
    EXPECT_THAT(Realised(), ElementsAre("3", "4", "5"));
    EXPECT_EQ(content->GetChildCount(), 3);
}

TEST_F(LazyListTest, OrderPolicyPutsShownRowsInListOrder) {
    for (auto policy :
         {LazyListBase::ItemsOrderPolicy::Ascending, LazyListBase::ItemsOrderPolicy::Descending}) {
        list->SetItemsOrderPolicy(policy);
        Wire({0, 0, 0});
        // A child that is not a row shows where the rows are placed among other children: after it
        // when ascending, before it when descending.
        content->CreateChild("Background");
        list->SetItems(Keys(3), 1);  // rows 1 and 2 ... and 0 by the clamp
        std::vector<std::string> names;
        for (int i = 0; i < content->GetChildCount(); ++i) {
            names.push_back(content->GetChild(i)->GetName());
        }
        if (policy == LazyListBase::ItemsOrderPolicy::Ascending) {
            EXPECT_THAT(names, ElementsAre("Background", "Row0", "Row1", "Row2"));
        } else {
            EXPECT_THAT(names, ElementsAre("Row2", "Row1", "Row0", "Background"));
        }
        // The second pass uses the same content, so this child must go first or two of them would
        // be found.
        content->FindChild("Background")->DestroyImmediate();
    }
}

TEST_F(LazyListTest, UpdateKeepsObjectsOfRemainingKeys) {
    SetViewHeight(400);
    Wire({0, 0, 0});
    list->SetItems({"x", "y", "z"}, 0);
    engine::GameObject* x = list->GetItem(0);
    engine::GameObject* z = list->GetItem(2);
    // Drops the calls made by the first layout, so the checks below count the update alone.
    factory->Created.clear();
    factory->HeightAsked.clear();

    list->UpdateItems({"z", "x", "w"});
    EXPECT_EQ(list->GetItem(0), z);
    EXPECT_EQ(list->GetItem(1), x);
    EXPECT_FLOAT_EQ(RowY(0), 0.0f);
    EXPECT_FLOAT_EQ(RowY(1), -50.0f);
    EXPECT_THAT(factory->Released, ElementsAre("y"));
    EXPECT_THAT(factory->Created, ElementsAre("w"));  // visible, so realised
    // Heights are asked again for kept keys too, so a row whose height has changed gets new bounds
    // while keeping its object.
    EXPECT_THAT(factory->HeightAsked, ElementsAre("z", "x", "w"));
}

TEST_F(LazyListTest, UpdateRealisesNewKeysOnlyWhenVisible) {
    Wire({0, 0, 0});
    list->SetItems({"0", "1"}, 0);
    factory->Created.clear();
    list->UpdateItems({"1", "0", "2", "3"});
    // Row "2" starts at 100, on the lower edge of the area 0-100, so neither new key is in view.
    EXPECT_THAT(factory->Created, IsEmpty());
    EXPECT_THAT(Realised(), ElementsAre("1", "0"));
}

TEST_F(LazyListTest, UpdateWithRepeatedKeysHandsOldObjectsOutInOrder) {
    SetViewHeight(400);
    Wire({0, 0, 0});
    list->SetItems({"k", "k"}, 0);
    engine::GameObject* first = list->GetItem(0);
    engine::GameObject* second = list->GetItem(1);
    // Key "k" alone cannot tell the two rows apart, so the first old object goes to the first new
    // "k", now at index 1, and the second to the next.
    list->UpdateItems({"m", "k", "k"});
    EXPECT_EQ(list->GetItem(1), first);
    EXPECT_EQ(list->GetItem(2), second);
}

TEST_F(LazyListTest, UpdateOfAnEmptyListSetsAndFocuses) {
    Wire({0, 0, 0});
    list->UpdateItems(Keys(10), 5);
    // The second argument serves as the focus index here: row 5 starts at 250, within the limit of
    // 500 - 100. Row 4 ends at 250 and so counts as visible.
    EXPECT_FLOAT_EQ(list->GetScrollOffset(), 250.0f);
    EXPECT_THAT(Realised(), ElementsAre("4", "5", "6"));
}

TEST_F(LazyListTest, FocusByMissingKeyGoesToTheFirstRow) {
    Wire({0, 0, 0});
    list->SetItems(Keys(10), 7);
    // An unknown key is treated as index 0, so the list scrolls from 350 to the top instead of
    // staying put.
    list->FocusOnItemWithKey("nope");
    EXPECT_FLOAT_EQ(list->GetScrollOffset(), 0.0f);
    list->FocusOnItemWithKey("4");
    EXPECT_FLOAT_EQ(list->GetScrollOffset(), 200.0f);
}

TEST_F(LazyListTest, DeclinedObjectsAreDestroyed) {
    Wire({0, 0, 0});
    list->SetItems({"0", "1"}, 0);
    factory->Accept = false;
    list->SetItems({"2"}, 0);
    EXPECT_THAT(factory->Released, ElementsAre("0", "1"));
    EXPECT_EQ(content->FindChild("Row0"), nullptr);
    // The factory refused both objects before parking them, so the cache stays empty.
    EXPECT_EQ(cache.GetEntries().size(), 0u);
}

TEST_F(LazyListTest, ReleasedObjectsAreRecycled) {
    Wire({0, 0, 0});
    list->SetItems({"0", "1"}, 0);
    engine::GameObject* recycled = list->GetItem(1);
    list->SetItems({"2"}, 0);
    // Both old rows are given back before the new one is created, otherwise "2" would find an
    // empty cache and get a fresh object.
    EXPECT_THAT(factory->Released, ElementsAre("0", "1"));
    EXPECT_EQ(list->GetItem(0), recycled);  // the cache gives the object parked last
    EXPECT_EQ(recycled->GetName(), "Row2");
}

TEST_F(LazyListTest, InsertMovesTheRowsAfterDown) {
    Wire({0, 10, 0});
    SetViewHeight(400);
    list->SetItems({"a", "b"}, 0);  // 10-110, 110-160
    engine::GameObject* b = list->GetItem(1);
    list->InsertItems(1, {"x", "y"});
    ASSERT_EQ(list->GetItemsCount(), 4);
    // The new rows take 110-160 and 160-210, which pushes "b" from 110 to 210 and the content from
    // 160 to 260.
    EXPECT_FLOAT_EQ(list->GetItems()[1].TopBound, 110.0f);
    EXPECT_FLOAT_EQ(list->GetItems()[2].TopBound, 160.0f);
    EXPECT_FLOAT_EQ(list->GetItems()[3].TopBound, 210.0f);
    EXPECT_EQ(list->GetItem(3), b);
    EXPECT_FLOAT_EQ(RowY(3), -210.0f);
    EXPECT_FLOAT_EQ(content->GetRectTransform().GetRect().Height, 260.0f);
    // An index equal to the count is accepted as the end of the list, and adding no keys changes
    // nothing.
    list->InsertItems(4, {});
    EXPECT_EQ(list->GetItemsCount(), 4);
}

TEST_F(LazyListTest, RemoveMovesTheRowsAfterUpAndReclamps) {
    Wire({0, 0, 0});
    // Row 4 starts at 200, but content of 250 in a view of 100 limits the offset to 150.
    list->SetItems(Keys(5), 4);  // offset 150, rows 3 and 4 shown
    engine::GameObject* four = list->GetItem(4);
    list->RemoveItem(Key("1"));
    ASSERT_EQ(list->GetItemsCount(), 4);
    EXPECT_EQ(list->GetItem(3), four);
    EXPECT_FLOAT_EQ(RowY(3), -150.0f);
    // The content shrinks to 200, so the limit drops to 100 and the old offset of 150 has to
    // follow it.
    EXPECT_FLOAT_EQ(list->GetScrollOffset(), 100.0f);
    EXPECT_THAT(factory->Released, ElementsAre());  // "1" was never realised

    // A row can also be removed by its object, here the one that moved from index 4 to 3.
    list->RemoveItem(four);
    EXPECT_EQ(list->GetItemsCount(), 3);
    EXPECT_THAT(factory->Released, ElementsAre("4"));
}

TEST_F(LazyListTest, RemoveByMissingKeyChangesNothing) {
    Wire({0, 0, 0});
    list->SetItems(Keys(3), 0);
    // Unlike focusing, removal must not fall back to the first row for an unknown key, or a wrong
    // row would be lost.
    list->RemoveItem(Key("9"));
    EXPECT_EQ(list->GetItemsCount(), 3);
    EXPECT_FLOAT_EQ(list->GetContentHeight(), 150.0f);
    list->RemoveItem(static_cast<engine::GameObject*>(nullptr));
    EXPECT_EQ(list->GetItemsCount(), 3);
}

TEST_F(LazyListTest, RelocateMovesARunAndKeepsTheHeight) {
    Wire({5, 0, 0});
    SetViewHeight(400);
    factory->Heights = {{"0", 10}, {"1", 20}, {"2", 30}, {"3", 40}, {"4", 50}};
    list->SetItems(Keys(5), 0);
    const float height = list->GetContentHeight();
    engine::GameObject* zero = list->GetItem(0);
    // Moves two rows starting at index 0. The target 4 is counted in the order before the move, so
    // they land in front of the old row 4, at indices 2 and 3.
    list->RelocateItems(0, 2, 4);
    std::vector<Key> order;
    for (const auto& item : list->GetItems()) {
        order.push_back(item.Key);
    }
    EXPECT_THAT(order, ElementsAre("2", "3", "0", "1", "4"));
    EXPECT_FLOAT_EQ(list->GetContentHeight(), height);
    // Bounds laid out again from the top: 0-30, 35-75, 80-90, 95-115, 120-170.
    const float tops[] = {0, 35, 80, 95, 120};
    for (int i = 0; i < 5; ++i) {
        EXPECT_FLOAT_EQ(list->GetItems()[i].TopBound, tops[i]) << i;
        EXPECT_FLOAT_EQ(list->GetItems()[i].BottomBound - list->GetItems()[i].TopBound,
                        factory->Heights[list->GetItems()[i].Key]);
    }
    EXPECT_EQ(list->GetItem(2), zero);
    EXPECT_FLOAT_EQ(RowY(2), -80.0f);

    list->RelocateItem(3, 0);  // "1" to the front
    EXPECT_EQ(list->GetItems()[0].Key, "1");
    EXPECT_FLOAT_EQ(list->GetItems()[0].TopBound, 0.0f);
    // Row "1" is 20 high and now comes first, so the next row starts at 20 plus the gap of 5. The
    // end stays at 170 because neither the heights nor the number of gaps change.
    EXPECT_FLOAT_EQ(list->GetItems()[1].TopBound, 25.0f);
    EXPECT_FLOAT_EQ(list->GetItems()[4].BottomBound, 170.0f);
}

// ShownAfter and RealisedAfter differ where a policy switches rows off but keeps their objects.
// Released is compared with the factory's log in call order.
struct DisableCase {
    LazyListBase::ItemsDisablePolicy Policy;
    std::vector<Key> ShownAfter;
    std::vector<Key> RealisedAfter;
    std::vector<Key> Released;
};

class LazyListDisable : public LazyListTest, public ::testing::WithParamInterface<DisableCase> {};

// Rows 0-1 seen, then rows 4-6 (area 210-310) in view when the list is switched off.
TEST_P(LazyListDisable, PolicyActsWhenTheListIsDisabled) {
    list->SetItemsDisablePolicy(GetParam().Policy);
    Wire({0, 0, 0});
    list->SetItems(Keys(10), 0);
    // Jumping straight to 210 leaves rows 2 and 3 without objects, a gap between the two realised
    // runs.
    list->SetScrollOffset(210);
    Frame();
    list->SetEnabled(false);
    EXPECT_THAT(Shown(), ::testing::ElementsAreArray(GetParam().ShownAfter));
    EXPECT_THAT(Realised(), ::testing::ElementsAreArray(GetParam().RealisedAfter));
    EXPECT_THAT(factory->Released, ::testing::ElementsAreArray(GetParam().Released));
    // Disabling affects the row objects and not the items, so the list can be shown again without
    // being given its keys anew.
    EXPECT_EQ(list->GetItemsCount(), 10);

    // Back on, the rows in view show again without waiting for a scroll.
    list->SetEnabled(true);
    // This holds for the releasing policy as well, where the rows must first be realised again.
    EXPECT_TRUE(list->GetItem(4) && list->GetItem(4)->IsActiveSelf());
    EXPECT_TRUE(list->GetItem(5) && list->GetItem(5)->IsActiveSelf());
}

// The first three policies end alike because of the gap at rows 2 and 3. The last two act on all
// realised rows and so are not stopped by it.
INSTANTIATE_TEST_SUITE_P(
    Policies, LazyListDisable,
    ::testing::Values(
        DisableCase{LazyListBase::ItemsDisablePolicy::DoNotDisable,
                    {"0", "1", "4", "5", "6"},
                    {"0", "1", "4", "5", "6"},
                    {}},
        // The walk from the run stops at row 3, which never had an object: rows 0 and 1 stay on.
        DisableCase{LazyListBase::ItemsDisablePolicy::DisableInvisible,
                    {"0", "1", "4", "5", "6"},
                    {"0", "1", "4", "5", "6"},
                    {}},
        DisableCase{LazyListBase::ItemsDisablePolicy::DisableInvisibleWhenListDisabled,
                    {"0", "1", "4", "5", "6"},
                    {"0", "1", "4", "5", "6"},
                    {}},
        DisableCase{
            LazyListBase::ItemsDisablePolicy::DisableAllWhenListDisabled, {}, {"0", "1", "4", "5", "6"}, {}},
        DisableCase{LazyListBase::ItemsDisablePolicy::ReleaseAllWhenListDisabled,
                    {},
                    {},
                    {"0", "1", "4", "5", "6"}}));

TEST_F(LazyListTest, DisableInvisibleWhenListDisabledSwitchesOffTheNeighbours) {
    Wire({0, 0, 0});
    list->SetItems(Keys(10), 0);
    // No policy is set, so the default one acts. These steps leave no gap between rows 0 and 4, so
    // the walk outward from row 2 reaches rows 1 and 0.
    for (float offset : {50.0f, 100.0f, 150.0f}) {
        list->SetScrollOffset(offset);
        Frame();
    }
    EXPECT_THAT(Shown(), ElementsAre("0", "1", "2", "3", "4"));
    list->SetEnabled(false);
    EXPECT_THAT(Shown(), ElementsAre("2", "3", "4"));  // area 150-250; row 2 touches its top
}

TEST_F(LazyListTest, DestroyedWithItsRowsHandsNoDyingObjectBack) {
    Wire({0, 0, 0});
    list->SetItems(Keys(4), 0);
    view->DestroyImmediate();
    // The rows died with their content, so nothing was handed back alive.
    EXPECT_THAT(factory->Released, IsEmpty());
    // Only the engine is used from here on, as the view, content, scroll and list pointers now
    // refer to destroyed objects. The tick must get by without them.
    Frame();
}

TEST_F(LazyListTest, ObjectDestroyedElsewhereIsRealisedAgain) {
    Wire({0, 0, 0});
    list->SetItems(Keys(4), 0);
    list->GetItem(0)->DestroyImmediate();
    list->SetScrollOffset(10);
    Frame();
    ASSERT_NE(list->GetItem(0), nullptr);
    // The area 10-110 needs rows 0 to 2. Row 1 still has its object, so just the lost row 0 and
    // the new row 2 are created, in list order.
    EXPECT_THAT(factory->Created, ElementsAre("0", "1", "0", "2"));
}

TEST_F(LazyListTest, FocusAnimationScrollsThroughTheClampingSetter) {
    Wire({0, 0, 0});
    list->SetItems(Keys(10), 0);
    scroll->SetVelocity({0, 300});
    engine::tween::Tween tween = list->GetFocusOnItemWithIndexAnimation(9, 0.5f);
    // Forty frames of 1/60 make about 0.67 seconds, enough for the 0.5 second tween to finish.
    for (int i = 0; i < 40; ++i) {
        Frame();
    }
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FLOAT_EQ(list->GetScrollOffset(), 400.0f);  // 450 clamped to content 500 - view 100
    EXPECT_EQ(scroll->GetVelocity().Y, 0.0f);
    EXPECT_TRUE(list->IsVisible(9));
    EXPECT_NE(list->GetItem(9), nullptr);
}

}  // namespace
}  // namespace ProjectUtils
