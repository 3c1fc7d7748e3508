/*
 * Runs the list components on a real scroll view inside a small engine, with the services they
 * need bound in a container. The fixture builds the tree while it is inactive; a test then adds
 * its components, injects those that take services, sets their fields and calls Show, which
 * enables them. After that it scrolls, switches or formats, and reads the result back from the
 * widgets or from the shared prefs. Wiring has to come before Show, because the components read
 * their fields as they are enabled or started.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "di/Container.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/widgets/Text.h"
#include "frame/objects/Injectable.h"
#include "ui/items/lists/focus/IFocus.h"
#include "ui/items/lists/focus/ItemsListPrefs.h"
#include "ui/items/lists/focus/ItemsListPrefsBehaviour.h"
#include "ui/items/lists/focus/PrefsItemsFocus.h"
#include "ui/items/lists/scroll/ItemsListResetPositionBehaviour.h"
#include "ui/items/lists/scroll/ScrollPositionCalculator.h"
#include "ui/items/lists/sections/SectionMenuToggleBehaviour.h"
#include "ui/items/lists/sections/SectionNameFormatterBehaviour.h"
#include "util/localization/TranslationTable.h"
#include "util/text/FormatContext.h"
#include "util/text/IFormatContext.h"

namespace ItemsListView {
namespace {

// A 400-high view over ten rows of 100, its components injected from a small container.
class ListComponentsTest : public ::testing::Test {
protected:
    ListComponentsTest() {
        // The switch is a static call, not part of the fixture, so the destructor has to turn the
        // console back on for whatever runs next in the process.
        engine::Log::SetConsoleEnabled(false);
        Table->Set("GUI/Food", "Meals");
        Table->Set("GUI/AdditionalJob", "Side jobs");
        Container.Bind<ItemsListPrefs>().FromInstance(Prefs);
        Container.Bind<LocalizationUtils::Localization>().FromInstance(Localization);
        Container.Bind<TextUtils::IFormatContext>().FromInstance(Context);

        Root = Engine.GetScenes().GetActiveScene().CreateObject("List");
        // Stays inactive until Show, so that a test can finish wiring its components before they
        // are enabled.
        Root->SetActive(false);
        Root->GetRectTransform().SetSizeDelta({300, 400});
        Scroll = Root->AddComponent<engine::widgets::ScrollRect>();
        engine::GameObject* viewport = Root->CreateChild("Viewport");
        viewport->GetRectTransform().SetAnchorMin({0, 0});
        viewport->GetRectTransform().SetAnchorMax({1, 1});
        // Anchors on the parent's corners with a zero delta make the viewport exactly as large as
        // the root, 300 by 400.
        viewport->GetRectTransform().SetSizeDelta({0, 0});
        engine::GameObject* content = viewport->CreateChild("Content");
        engine::RectTransform& rt = content->GetRectTransform();
        rt.SetAnchorMin({0, 1});
        rt.SetAnchorMax({1, 1});
        // With anchors and pivot both at the top edge, the content hangs down from the viewport's
        // top. Its 1000 of height in a view of 400 leaves 600 to scroll, six rows of 100, so row 6
        // is the last whose top edge can meet the top of the view.
        rt.SetPivot({0.5f, 1});
        rt.SetSizeDelta({0, 1000});
        for (int i = 0; i < 10; ++i) {
            engine::RectTransform& row = content->CreateChild("Row" + std::to_string(i))->GetRectTransform();
            row.SetAnchorMin({0.5f, 1});
            row.SetAnchorMax({0.5f, 1});
            row.SetPivot({0.5f, 1});
            row.SetSizeDelta({300, 100});
            // Rows go downwards, so y is negative: row 4 has its top edge 400 below the content's
            // top.
            row.SetAnchoredPosition({0, -100.0f * i});
        }
        Scroll->SetViewport(&viewport->GetRectTransform());
        Scroll->SetContent(&rt);
    }
    ~ListComponentsTest() override { engine::Log::SetConsoleEnabled(true); }

    // What the injector does for a tree built from a template.
    template <class T>
    T* Injected(T* component) {
        component->InjectFrom(Container);
        return component;
    }
    // Activates the tree and runs one frame; the toggle test relies on Start having run by the
    // time this returns.
    void Show() {
        Root->SetActive(true);
        Engine.Tick(1.0f / 60.0f);
    }
    // Uses anchor 1 and offset 0, the defaults of ItemsListPrefsBehaviour, so the row scrolled to
    // is the row that SetFocusedItem reads back. Changing one side alone would break the expected
    // indices.
    void ScrollTo(int row) {
        Scroll->SetVerticalNormalizedPosition(
            ScrollPositionCalculator(*Scroll, 1.0f, 0.0f).GetScrollNormalizedPosition(row));
    }

    // Members are built in the order declared, so the table and the context must stay above the
    // localization made from them. Destruction runs the other way: the engine goes before the
    // container and the services.
    std::shared_ptr<LocalizationUtils::TranslationTable> Table =
        std::make_shared<LocalizationUtils::TranslationTable>();
    std::shared_ptr<TextUtils::FormatContext> Context =
        std::make_shared<TextUtils::FormatContext>(platform::Culture::Get("en"));
    std::shared_ptr<LocalizationUtils::Localization> Localization =
        std::make_shared<LocalizationUtils::Localization>(Context, Table);
    std::shared_ptr<ItemsListPrefs> Prefs = std::make_shared<ItemsListPrefs>();
    di::Container Container;
    engine::Engine Engine;
    engine::GameObject* Root = nullptr;
    engine::widgets::ScrollRect* Scroll = nullptr;
};

TEST_F(ListComponentsTest, PrefsRememberTheRowAtTheFocusPointUnderTheListsKey) {
    auto* prefs = Injected(Root->AddComponent<ItemsListPrefsBehaviour>());
    prefs->m_Scroll = Scroll;
    Show();
    ScrollTo(4);
    prefs->SetFocusedItem();
    EXPECT_EQ(Prefs->GetFocusedItemIndex(""), IFocus::NotFound) << "nothing is kept without a key";
    prefs->SetPrefsKey("Job2");
    // Repeats the call that stored nothing, at the same scroll position; only the key has changed.
    prefs->SetFocusedItem();
    EXPECT_EQ(Prefs->GetFocusedItemIndex("Job2"), 4);
    ScrollTo(6);
    // Scrolling writes nothing by itself, so a second call is needed; it replaces the 4 under the
    // same key with 6.
    prefs->SetFocusedItem();
    // The rule reads the same prefs object and ignores the items, so an empty list will do.
    EXPECT_EQ(PrefsItemsFocus(Prefs).GetFocusedItemIndex("Job2", {}), 6);
    EXPECT_EQ(Prefs->GetFocusedItemIndex("Job3"), IFocus::NotFound);
}

TEST_F(ListComponentsTest, ResetPositionScrollsBackToTheTopEachTimeTheListShows) {
    // The scroll view is set before Show because OnEnable reads it and does nothing when it is
    // null.
    Root->AddComponent<ItemsListResetPositionBehaviour>()->m_Scroll = Scroll;
    Show();
    EXPECT_FLOAT_EQ(Scroll->GetVerticalNormalizedPosition(), 1.0f);
    // Moves well away from the top first, or the last check would pass even if nothing were reset.
    ScrollTo(9);
    EXPECT_LT(Scroll->GetVerticalNormalizedPosition(), 0.5f);
    // The reset hangs on OnEnable, so the list has to be hidden and shown again to get a second
    // one.
    Root->SetActive(false);
    Show();
    EXPECT_FLOAT_EQ(Scroll->GetVerticalNormalizedPosition(), 1.0f);
}

TEST_F(ListComponentsTest, SectionToggleAppliesTheLookOfItsState) {
    engine::GameObject* tab = Root->CreateChild("Tab");
    auto* panel = tab->CreateChild("Panel")->AddComponent<engine::widgets::Image>();
    // Stretched across the tab's width: the size is kept with the anchors as they are.
    panel->GetGameObject().GetRectTransform().SetAnchorMin({0, 0.5f});
    panel->GetGameObject().GetRectTransform().SetAnchorMax({1, 0.5f});
    // Each look takes its delta from the parent's size at that moment, so the tab is sized before
    // Show. Across the width the span is 100, and the on look's 90 becomes a delta of -10; the
    // vertical anchors coincide, so the height of 60 plays no part.
    tab->GetRectTransform().SetSizeDelta({100, 60});
    auto* icon = tab->CreateChild("Icon")->AddComponent<engine::widgets::Image>();
    auto* looks = tab->AddComponent<SectionMenuToggleBehaviour>();
    looks->m_Panel = panel;
    looks->m_Icon = icon;
    looks->m_ToggleOnState = {"on", {90, 50}, {255, 255, 255, 255}, 1.0f};
    looks->m_ToggleOffState = {"off", {80, 40}, {255, 255, 255, 128}, 0.5f};
    Show();
    // Started without a value: off.
    EXPECT_EQ(looks->IsOn(), false);
    EXPECT_EQ(panel->GetSprite(), "off");
    EXPECT_FLOAT_EQ(panel->GetGameObject().GetRectTransform().GetRect().Width, 80.0f);
    EXPECT_FLOAT_EQ(panel->GetGameObject().GetRectTransform().GetRect().Height, 40.0f);
    EXPECT_FLOAT_EQ(icon->GetGameObject().GetRectTransform().GetLocalScale().X, 0.5f);
    EXPECT_EQ(icon->GetColour().A, 128);

    looks->SetState(true);
    EXPECT_EQ(panel->GetSprite(), "on");
    EXPECT_FLOAT_EQ(panel->GetGameObject().GetRectTransform().GetRect().Width, 90.0f);
    EXPECT_FLOAT_EQ(panel->GetGameObject().GetRectTransform().GetRect().Height, 50.0f);
    EXPECT_FLOAT_EQ(icon->GetGameObject().GetRectTransform().GetLocalScale().Y, 1.0f);
    EXPECT_EQ(icon->GetColour().A, 255);

    // Without images the parts are skipped.
    looks->m_Panel = nullptr;
    looks->m_Icon = nullptr;
    looks->SetState(false);
    // The state is recorded even with nothing to draw it on, while the detached panel keeps the
    // sprite it was last given.
    EXPECT_EQ(looks->IsOn(), false);
    EXPECT_EQ(panel->GetSprite(), "on");
}

TEST_F(ListComponentsTest, SectionNamesComeFromTheirTitleOrTheGuiText) {
    auto* label = Root->AddComponent<engine::widgets::Text>();
    auto* names = Injected(Root->AddComponent<SectionNameFormatterBehaviour>());
    // The first title is a key the table knows and gives its translation; the second is not in the
    // table and comes out as written.
    names->m_Titles = {{"Job2", {"GUI/AdditionalJob"}}, {"Job3", {"Level three"}}};
    // The formatted text reaches the label through this event alone, so the listener is added
    // before the first UpdateText.
    names->m_OnValueChanged.AddListener([label](const std::string& text) { label->SetText(text); });
    Show();
    struct Case {
        std::string Section;
        std::string Text;
    };
    for (const Case& c : std::vector<Case>{
             {"Job2", "Side jobs"}, {"Job3", "Level three"}, {"Food", "Meals"}, {"Nothing", ""}}) {
        // "Food" has no title and falls back to "GUI/Food". "Nothing" has neither title nor entry,
        // and comes last so that an empty label proves the earlier "Meals" was cleared.
        names->UpdateText(c.Section);
        EXPECT_EQ(label->GetText(), c.Text) << c.Section;
    }
}

}  // namespace
}  // namespace ItemsListView
