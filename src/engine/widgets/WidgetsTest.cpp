/*
 * Drives the widgets through a real Engine: a test pushes pointer events, runs Frame, and then
 * checks states, reported events and geometry. WidgetsTest provides the root and the helpers that
 * place and tap widgets, and ScrollTest adds a scrolling list on top. Y grows upwards, and a frame
 * lasts 1/60 s, so loops over Frame stand for time passing.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/EventSystem.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Mask.h"
#include "engine/widgets/ScrollRect.h"
#include "engine/widgets/Selectable.h"
#include "engine/widgets/SelectionState.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/ToggleGroup.h"
#include "engine/widgets/layout/ChildAlignment.h"
#include "engine/widgets/layout/ContentSizeFitter.h"
#include "engine/widgets/layout/GridLayoutGroup.h"
#include "engine/widgets/layout/HorizontalLayoutGroup.h"
#include "engine/widgets/layout/LayoutElement.h"
#include "engine/widgets/layout/VerticalLayoutGroup.h"

namespace engine::widgets {
namespace {

// A canvas-sized root; widgets are placed by their lower-left corner within their parent.
class WidgetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetConsoleEnabled(false);
        m_Root = m_Engine.GetScenes().GetActiveScene().CreateObject("Canvas");
        RectTransform& rt = m_Root->GetRectTransform();
        rt.SetAnchorMin({0, 0});
        // Anchors from 0 to 1 with no size delta stretch the root over its whole parent.
        rt.SetAnchorMax({1, 1});
        rt.SetSizeDelta({0, 0});
    }
    void TearDown() override { Log::SetConsoleEnabled(true); }

    // With anchors and pivot at the lower left, the anchored position is that corner's offset in
    // the parent and the size delta is the size itself. The Image gives the raycast something to
    // hit.
    GameObject* Add(GameObject* parent, const std::string& name, Rect rect) {
        GameObject* o = parent->CreateChild(name);
        RectTransform& rt = o->GetRectTransform();
        rt.SetAnchorMin({0, 0});
        rt.SetAnchorMax({0, 0});
        rt.SetPivot({0, 0});
        rt.SetAnchoredPosition({rect.X, rect.Y});
        rt.SetSizeDelta({rect.Width, rect.Height});
        o->AddComponent<Image>();
        return o;
    }

    void Pointer(PointerEvent::Kind kind, float x, float y, int id = 0) {
        m_Engine.PushPointerEvent({kind, x, y, id});
    }
    void Frame() { m_Engine.Tick(1.0f / 60.0f); }
    // Press and release are both pushed before the one Frame, so a click has to work within a
    // single frame.
    void Tap(float x, float y) {
        Pointer(PointerEvent::Kind::Down, x, y);
        Pointer(PointerEvent::Kind::Up, x, y);
        Frame();
    }

    Engine m_Engine;
    // Declared after m_Engine because it is built from it; members are destroyed in reverse, so it
    // also goes first.
    EventSystem m_Events{m_Engine};
    GameObject* m_Root = nullptr;
};

// The button covers x 10 to 110 and y 10 to 60, so (50, 30) lies on it while (200, 200) and (300,
// 300) do not.
TEST_F(WidgetsTest, ButtonClicksOnlyWhenPressedAndReleasedOnIt) {
    auto* button = Add(m_Root, "Ok", {10, 10, 100, 50})->AddComponent<Button>();
    int clicks = 0;
    button->OnClick.AddListener([&] { ++clicks; });
    Tap(50, 30);
    EXPECT_EQ(clicks, 1);
    // Press and release fall in separate frames here so that the Pressed state can be seen in
    // between.
    Pointer(PointerEvent::Kind::Down, 50, 30);
    Frame();
    EXPECT_EQ(button->GetCurrentState(), SelectionState::Pressed);
    Pointer(PointerEvent::Kind::Up, 300, 300);
    Frame();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button->GetCurrentState(), SelectionState::Normal);
    Tap(200, 200);
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetsTest, StatesShowAsTintOrSprite) {
    GameObject* o = Add(m_Root, "B", {10, 10, 100, 50});
    auto* button = o->AddComponent<Button>();
    auto* image = o->GetComponent<Image>();
    image->SetSprite("button");
    Pointer(PointerEvent::Kind::Move, 50, 30);
    Frame();
    EXPECT_EQ(button->GetCurrentState(), SelectionState::Highlighted);
    EXPECT_EQ(image->GetTint(), button->GetColours().Highlighted);
    // The pointer still rests on the button, so the hover sprite must appear without another
    // Frame, and the tint must go back to the default colour.
    button->SetTransition(Selectable::Transition::SpriteSwap);
    button->SetSpriteState({"hover", "pressed", "off"});
    EXPECT_EQ(image->GetActiveSprite(), "hover");
    EXPECT_EQ(image->GetTint(), Rgba{});
    button->SetInteractable(false);
    EXPECT_EQ(image->GetActiveSprite(), "off");
    button->SetInteractable(true);
    Pointer(PointerEvent::Kind::Move, 300, 300);
    Frame();
    EXPECT_EQ(image->GetActiveSprite(), "button");
}

TEST_F(WidgetsTest, CanvasGroupsStopInteractionAndRaycasts) {
    GameObject* below = Add(m_Root, "Below", {0, 0, 200, 200});
    auto* belowButton = below->AddComponent<Button>();
    // The panel covers the same area as Below and comes after it, so it lies on top.
    GameObject* panel = Add(m_Root, "Panel", {0, 0, 200, 200});
    auto* button = Add(panel, "Ok", {10, 10, 100, 50})->AddComponent<Button>();
    int clicks = 0, belowClicks = 0;
    button->OnClick.AddListener([&] { ++clicks; });
    belowButton->OnClick.AddListener([&] { ++belowClicks; });
    auto* group = panel->AddComponent<CanvasGroup>();

    // The last sibling is drawn on top and takes the pointer.
    EXPECT_EQ(m_Events.Raycast({50, 30}), button->GetGameObject().GetParent()->FindChild("Ok"));
    // A group that is not interactable still blocks the pointer: the tap reaches neither its own
    // button nor the one below.
    group->SetInteractable(false);
    Tap(50, 30);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(belowClicks, 0);
    EXPECT_EQ(button->GetCurrentState(), SelectionState::Disabled);

    group->SetInteractable(true);
    // Without blocking, the panel and its child let the pointer through, so the lower button gets
    // the tap.
    group->SetBlocksRaycasts(false);
    Tap(50, 30);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(belowClicks, 1);
}

TEST_F(WidgetsTest, MaskClipsRaycastsAndInactiveObjectsAreNotHit) {
    GameObject* view = Add(m_Root, "View", {0, 0, 100, 100});
    view->AddComponent<Mask>();
    GameObject* inside = Add(view, "Row", {0, 50, 100, 100});  // half of it outside the view
    // The row covers y 50 to 150 and the view 0 to 100. The point at 75 is in both; the one at 125
    // is on the row but clipped by the mask.
    EXPECT_EQ(m_Events.Raycast({50, 75}), inside);
    EXPECT_EQ(m_Events.Raycast({50, 125}), nullptr);
    inside->SetActive(false);
    // With the row inactive, the view's own Image takes the hit until it stops being a raycast
    // target.
    EXPECT_EQ(m_Events.Raycast({50, 75}), view);
    view->GetComponent<Image>()->SetRaycastTarget(false);
    EXPECT_EQ(m_Events.Raycast({50, 75}), nullptr);
}

TEST_F(WidgetsTest, ADestroyedPressedButtonGetsNoMoreEvents) {
    GameObject* o = Add(m_Root, "B", {10, 10, 100, 50});
    auto* button = o->AddComponent<Button>();
    int clicks = 0;
    button->OnClick.AddListener([&] { ++clicks; });
    Pointer(PointerEvent::Kind::Down, 50, 30);
    Frame();
    // The pointer is still down when the button goes, so neither the tap in the same place nor the
    // extra release may reach it.
    o->Destroy();
    Frame();
    Tap(50, 30);
    Pointer(PointerEvent::Kind::Up, 50, 30);
    Frame();
    EXPECT_EQ(clicks, 0);
}

TEST_F(WidgetsTest, ToggleGroupKeepsOneOn) {
    auto* group = m_Root->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::string> changes;
    for (int i = 0; i < 3; ++i) {
        GameObject* o = Add(m_Root, "T" + std::to_string(i), {100.0f * i, 0, 90, 40});
        auto* check = Add(o, "Check", {100.0f * i, 0, 10, 10})->GetComponent<Image>();
        // Leaves the pointer to the toggles: a check is placed 100 x i into its parent, so that of
        // T1 lies over T2.
        check->SetRaycastTarget(false);
        auto* t = o->AddComponent<Toggle>();
        t->SetGraphic(check);
        t->SetGroup(group);
        // i is captured by value because the listener outlives this pass of the loop.
        t->OnValueChanged.AddListener(
            [&changes, i](bool on) { changes.push_back(std::to_string(i) + (on ? "+" : "-")); });
        toggles.push_back(t);
    }
    toggles[0]->SetIsOn(true);
    // T1 covers x 100 to 190, so this tap turns it on and T0 off.
    Tap(150, 20);
    EXPECT_FALSE(toggles[0]->IsOn());
    EXPECT_TRUE(toggles[1]->IsOn());
    EXPECT_FALSE(toggles[0]->GetGraphic()->IsEnabled());
    EXPECT_TRUE(toggles[1]->GetGraphic()->IsEnabled());
    Tap(150, 20);  // the only one on stays on
    EXPECT_TRUE(toggles[1]->IsOn());
    // The group turns the old toggle off before the new one reports, hence "0-" before "1+". The
    // second tap on T1 changed nothing and so reported nothing.
    EXPECT_EQ(changes, (std::vector<std::string>{"0+", "0-", "1+"}));
    EXPECT_EQ(group->GetFirstActiveToggle(), toggles[1]);

    group->SetAllowSwitchOff(true);
    Tap(150, 20);
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(WidgetsTest, SliderFollowsPressAndDrag) {
    GameObject* o = Add(m_Root, "Slider", {100, 100, 200, 20});
    GameObject* fill = Add(o, "Fill", {0, 0, 0, 0});
    auto* slider = o->AddComponent<Slider>();
    slider->SetFillRect(&fill->GetRectTransform());
    slider->SetRange(0, 10);
    slider->SetWholeNumbers(true);
    std::vector<float> values;
    slider->OnValueChanged.AddListener([&](float v) { values.push_back(v); });
    Pointer(PointerEvent::Kind::Down, 150, 110);
    Frame();
    // The slider runs from x 100 to 300, so a press at 150 is a quarter of the way along the range
    // 0 to 10.
    EXPECT_FLOAT_EQ(slider->GetValue(), 3.0f);  // 2.5 rounded
    EXPECT_FLOAT_EQ(fill->GetRectTransform().GetAnchorMax().X, 0.3f);
    // A drag goes on outside the slider, which ends at y 120. X 280 gives 0.9 of the range, so 9,
    // and 500 is held at the end, 10.
    Pointer(PointerEvent::Kind::Move, 280, 130);
    Pointer(PointerEvent::Kind::Move, 500, 130);
    Pointer(PointerEvent::Kind::Up, 500, 130);
    Frame();
    EXPECT_FLOAT_EQ(slider->GetValue(), 10.0f);
    // Both moves were pushed before one Frame, yet each reports its own value.
    EXPECT_EQ(values, (std::vector<float>{3, 9, 10}));
    // NaN must leave the value as it was.
    slider->SetValue(nanf(""));
    EXPECT_FLOAT_EQ(slider->GetValue(), 10.0f);
}

// A view 200 x 400 onto twenty rows of 100, so the content is 2000 high and can scroll by 2000 -
// 400 = 1600. The content's anchored Y is 0 at the top of the list and 1600 at its end.
class ScrollTest : public WidgetsTest {
protected:
    void SetUp() override {
        WidgetsTest::SetUp();
        GameObject* view = Add(m_Root, "View", {0, 100, 200, 400});
        view->AddComponent<Mask>();
        m_Scroll = view->AddComponent<ScrollRect>();
        m_Scroll->SetHorizontal(false);
        GameObject* content = view->CreateChild("Content");
        RectTransform& rt = content->GetRectTransform();
        // Anchored and pivoted at the view's top edge, so the content grows downwards and its Y
        // rises as the list moves up.
        rt.SetAnchorMin({0, 1});
        rt.SetAnchorMax({1, 1});
        rt.SetPivot({0.5f, 1});
        rt.SetSizeDelta({0, 0});
        auto* column = content->AddComponent<VerticalLayoutGroup>();
        // Rows fill the width but keep their preferred height of 100.
        column->SetChildForceExpand(true, false);
        content->AddComponent<ContentSizeFitter>()->SetFit(ContentSizeFitter::FitMode::Unconstrained,
                                                           ContentSizeFitter::FitMode::PreferredSize);
        for (int i = 0; i < 20; ++i) {
            GameObject* row = content->CreateChild("Row" + std::to_string(i));
            row->AddComponent<Image>();
            row->AddComponent<LayoutElement>()->PreferredHeight = 100;
            auto* button = row->AddComponent<Button>();
            button->OnClick.AddListener([this] { ++m_Clicks; });
        }
        m_Scroll->SetContent(&rt);
        // The layout has to run once before the content has the height that the tests rely on.
        Frame();
    }
    float ContentY() { return m_Scroll->GetContent()->GetAnchoredPosition().Y; }

    ScrollRect* m_Scroll = nullptr;
    int m_Clicks = 0;
};

TEST_F(ScrollTest, DragScrollsWithoutClickingAndInertiaCarriesOn) {
    EXPECT_FLOAT_EQ(m_Scroll->GetContent()->GetRect().Height, 2000.0f);
    EXPECT_FLOAT_EQ(m_Scroll->GetVerticalNormalizedPosition(), 1.0f);
    Pointer(PointerEvent::Kind::Down, 100, 200);
    Frame();
    // Ten moves of 20, one per frame, drag by 200 in all, so the list has a speed when it is
    // released.
    for (int i = 1; i <= 10; ++i) {
        Pointer(PointerEvent::Kind::Move, 100, 200 + 20.0f * i);
        Frame();
    }
    Pointer(PointerEvent::Kind::Up, 100, 400);
    Frame();
    EXPECT_EQ(m_Clicks, 0);
    float released = ContentY();
    // The drag counts from where it began, past the threshold: 180 units, plus a little coasting.
    EXPECT_GE(released, 180.0f);
    EXPECT_LT(released, 200.0f);
    EXPECT_GT(m_Scroll->GetVelocity().Y, 0.0f);
    // Half a second after the release the list must have moved on.
    for (int i = 0; i < 30; ++i)
        Frame();
    EXPECT_GT(ContentY(), released);
    // Ten seconds are enough for the speed to reach exactly zero, after which another frame must
    // not move the content.
    for (int i = 0; i < 600; ++i)
        Frame();
    EXPECT_FLOAT_EQ(m_Scroll->GetVelocity().Y, 0.0f);
    float stopped = ContentY();
    Frame();
    EXPECT_FLOAT_EQ(ContentY(), stopped);
}

TEST_F(ScrollTest, NormalizedPositionStopMovementAndTheElasticEdge) {
    m_Scroll->SetVerticalNormalizedPosition(0.5f);
    // Half of the 1600 scroll range.
    EXPECT_NEAR(ContentY(), 800.0f, 0.01f);
    EXPECT_NEAR(m_Scroll->GetVerticalNormalizedPosition(), 0.5f, 1e-4f);
    m_Scroll->SetVelocity({0, 500});
    // The speed is cleared before a frame can use it, so the content stays at 800.
    m_Scroll->StopMovement();
    Frame();
    EXPECT_NEAR(ContentY(), 800.0f, 0.01f);

    // Pulled past the top, it springs back.
    m_Scroll->SetVerticalNormalizedPosition(1.0f);
    Frame();
    m_Scroll->GetContent()->SetAnchoredPosition({0, -100});
    for (int i = 0; i < 120; ++i)
        Frame();
    EXPECT_NEAR(ContentY(), 0.0f, 0.5f);

    m_Scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    // At 1/60 s a frame this speed covers about 1667 units, more than the whole range of 1600, so
    // it is the clamping that has to stop the list.
    m_Scroll->SetVelocity({0, 100000});
    for (int i = 0; i < 60; ++i)
        Frame();
    EXPECT_NEAR(ContentY(), 1600.0f, 0.5f);
    EXPECT_NEAR(m_Scroll->GetVerticalNormalizedPosition(), 0.0f, 1e-4f);
}

// The wheel over a row moves the list, stops at both ends and neither presses nor clicks a row.
TEST_F(ScrollTest, TheWheelScrollsUnderThePointerWithinTheContent) {
    // One wheel event and the frame that handles it. A negative count of notches moves towards the
    // end of the list.
    const auto wheel = [this](float x, float y, float notches) {
        m_Engine.PushPointerEvent({PointerEvent::Kind::Scroll, x, y, 0, notches});
        Frame();
    };
    wheel(100, 300, -2.0f);
    EXPECT_FLOAT_EQ(ContentY(), 2.0f * ScrollRect::DefaultScrollSensitivity) << "towards the player: on";
    wheel(100, 300, 1.0f);
    EXPECT_FLOAT_EQ(ContentY(), ScrollRect::DefaultScrollSensitivity);
    wheel(100, 300, 5.0f);
    EXPECT_FLOAT_EQ(ContentY(), 0.0f) << "not past the top";
    wheel(100, 300, -100.0f);
    EXPECT_FLOAT_EQ(ContentY(), 1600.0f) << "nor past the bottom";
    // The view ends at x 200, so the pointer is beside it.
    wheel(300, 300, 3.0f);
    EXPECT_FLOAT_EQ(ContentY(), 1600.0f) << "beside the list it stays";
    for (int i = 0; i < 30; ++i)
        Frame();
    EXPECT_FLOAT_EQ(ContentY(), 1600.0f) << "no coasting after a wheel";
    EXPECT_EQ(m_Clicks, 0);
}

TEST_F(WidgetsTest, InputFieldLimitsAndReportsChanges) {
    GameObject* o = Add(m_Root, "Name", {0, 0, 200, 40});
    GameObject* label = o->CreateChild("Text");
    auto* text = label->AddComponent<Text>();
    auto* placeholder = o->CreateChild("Placeholder")->AddComponent<Text>();
    auto* field = o->AddComponent<InputField>();
    field->SetTextComponent(text);
    field->SetPlaceholder(placeholder);
    field->SetCharacterLimit(5);
    std::vector<std::string> changes;
    field->OnValueChanged.AddListener([&](const std::string& s) { changes.push_back(s); });
    std::string ended;
    field->OnEndEdit.AddListener([&](const std::string& s) { ended = s; });

    field->ProcessTextInput("ignored");  // not focused
    Tap(50, 20);
    ASSERT_TRUE(field->IsFocused());
    // Focus alone does not hide the placeholder; it goes once there is text.
    EXPECT_TRUE(placeholder->IsEnabled());
    // The control byte is dropped and the two bytes C3 A9 count as one character, so the limit of
    // 5 is used up by h, é, <, b and >, and "xyz" is cut off.
    field->ProcessTextInput("h\x01\xC3\xA9<b>xyz");
    EXPECT_EQ(field->GetText(), "h\xC3\xA9<b>");
    EXPECT_EQ(text->GetPlainText(), "h\xC3\xA9<b>");  // shown as typed
    EXPECT_FALSE(placeholder->IsEnabled());
    // Three steps remove '>', 'b' and '<'. The fourth, below, must take both bytes of é at once.
    field->ProcessBackspace();
    field->ProcessBackspace();
    field->ProcessBackspace();
    EXPECT_EQ(field->GetText(), "h\xC3\xA9");
    field->ProcessBackspace();
    EXPECT_EQ(field->GetText(), "h");
    field->DeactivateInputField();
    EXPECT_EQ(ended, "h");
    // One report for each call that changed the text, not one for each character; the text sent
    // before the field had focus is absent.
    EXPECT_EQ(changes,
              (std::vector<std::string>{"h\xC3\xA9<b>", "h\xC3\xA9<b", "h\xC3\xA9<", "h\xC3\xA9", "h"}));
    // A limit of 0 cuts nothing off, but the incomplete character at the end, a lone lead byte, is
    // still dropped.
    EXPECT_EQ(TruncateCodePoints("\xC3\xA9\xC3", 0), "\xC3\xA9");
}

// A focused field shows its caret at once and blinks it as desktop fields do; what is typed shows
// it again at once; it leaves with the focus.
TEST_F(WidgetsTest, InputFieldCaretShowsOnlyWhileFocusedAndBlinks) {
    GameObject* o = Add(m_Root, "Name", {0, 0, 200, 40});
    auto* text = o->CreateChild("Text")->AddComponent<Text>();
    auto* caret = text->GetGameObject().CreateChild("Caret")->AddComponent<Image>();
    auto* field = o->AddComponent<InputField>();
    field->SetTextComponent(text);
    field->SetCaret(caret);
    field->SetText("Ann");
    // Runs the nearest whole number of frames: 0.45 s is 27, and 0.53 s is 31.8, so 32.
    const auto seconds = [&](float s) {
        for (int i = 0; i < static_cast<int>(std::lround(s * 60.0f)); ++i) {
            Frame();
        }
    };
    seconds(1.0f);
    EXPECT_FALSE(caret->IsEnabled()) << "no caret before the field is focused";
    EXPECT_FALSE(caret->IsRaycastTarget()) << "a tap on the caret reaches the field";

    Tap(100, 20);
    ASSERT_TRUE(field->IsFocused());
    EXPECT_TRUE(caret->IsEnabled());
    // The caret is still on after 0.45 s and off at 0.6 s, so its first change must fall between
    // the two.
    seconds(0.45f);
    EXPECT_TRUE(caret->IsEnabled());
    seconds(0.15f);
    EXPECT_FALSE(caret->IsEnabled()) << "half a blink later";
    seconds(0.53f);
    EXPECT_TRUE(caret->IsEnabled()) << "a whole blink later";
    seconds(0.53f);
    ASSERT_FALSE(caret->IsEnabled());
    // Typed while the caret is hidden, so this shows that typing restarts the blink; the next 0.45
    // s must then pass without a change.
    field->ProcessTextInput("e");
    EXPECT_TRUE(caret->IsEnabled()) << "typing shows it at once";
    seconds(0.45f);
    EXPECT_TRUE(caret->IsEnabled());

    field->DeactivateInputField();
    EXPECT_FALSE(caret->IsEnabled());
    // Long enough for a blink that was still running to bring the caret back.
    seconds(0.6f);
    EXPECT_FALSE(caret->IsEnabled());
    field->ActivateInputField();
    field->SetInteractable(false);
    // The field is active again but not interactable; the caret's state is checked after a frame.
    Frame();
    EXPECT_FALSE(caret->IsEnabled()) << "a field that takes no typing shows no caret";
}

// The caret stands after the last character as the layout pass measures it, in the text's line,
// however the text is aligned; a text that runs out of its box leaves it at the box's edge.
TEST_F(WidgetsTest, InputFieldCaretStandsAfterTheMeasuredText) {
    // The expected numbers follow from the box, whose top is at 140. A line of 24 in the middle
    // has its top at 100 + 20 + 12 = 132, and at the bottom at 124. Centred "abc" is 30 wide and
    // ends at 110 + 15 = 125. Text that reaches or passes the right edge at 190 leaves the caret 2
    // inside it, at 188.
    struct Case {
        HorizontalAlignment Align;
        VerticalAlignment Vertical;
        std::string Typed;
        float Left;  // of the caret, canvas space
        float Top;
    };
    // The box is 160 x 40 at (30, 100); the fallback measure gives 10 per character at size 20
    // and lines 24 high.
    const std::vector<Case> cases{
        {HorizontalAlignment::Left, VerticalAlignment::Middle, "", 30.0f, 132.0f},
        {HorizontalAlignment::Left, VerticalAlignment::Middle, "abc", 60.0f, 132.0f},
        {HorizontalAlignment::Left, VerticalAlignment::Top, "h\xC3\xA9", 50.0f, 140.0f},
        {HorizontalAlignment::Center, VerticalAlignment::Middle, "", 110.0f, 132.0f},
        {HorizontalAlignment::Center, VerticalAlignment::Middle, "abc", 125.0f, 132.0f},
        {HorizontalAlignment::Right, VerticalAlignment::Bottom, "abc", 188.0f, 124.0f},
        {HorizontalAlignment::Left, VerticalAlignment::Middle, "abcdefghijklmnopqrstuvwxyz", 188.0f, 132.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Typed);
        GameObject* o = Add(m_Root, "Field", {10, 100, 200, 40});
        // The field starts at x 10 and the label 20 further in, which puts the text box at 30.
        GameObject* label = Add(o, "Text", {20, 0, 160, 40});
        auto* text = label->AddComponent<Text>();
        text->SetFontSize(20);
        text->SetAlignment(c.Align, c.Vertical);
        text->SetWordWrap(false);
        // Hung from the field, not the text: the caret's place is found through the canvas.
        auto* caret = o->CreateChild("Caret")->AddComponent<Image>();
        auto* field = o->AddComponent<InputField>();
        field->SetTextComponent(text);
        field->SetCaret(caret);
        field->ActivateInputField();
        field->ProcessTextInput(c.Typed);
        // The caret is placed from the measured text, so a frame has to run before its corners are
        // read.
        Frame();
        // Corner 0 is the lower left, 1 the upper left and 2 the upper right, so 1 and 2 give the
        // width, 0 and 1 the height.
        const auto corners = caret->GetRectTransform().GetWorldCorners();
        EXPECT_NEAR(corners[1].X, c.Left, 0.01f);
        EXPECT_NEAR(corners[1].Y, c.Top, 0.01f);
        EXPECT_NEAR(corners[2].X - corners[1].X, InputField::CaretWidth, 0.01f);
        EXPECT_NEAR(corners[1].Y - corners[0].Y, 24.0f, 0.01f) << "a line high";
        // Removed at once, because the next case puts its field in the same place.
        o->DestroyImmediate();
    }
}

TEST_F(WidgetsTest, LayoutGroupsAndFitter) {
    GameObject* row = Add(m_Root, "Row", {0, 0, 300, 50});
    auto* h = row->AddComponent<HorizontalLayoutGroup>();
    h->SetPadding({10, 10, 5, 5});
    h->SetSpacing(10);
    h->SetChildAlignment(ChildAlignment::MiddleCenter);
    for (float width : {50.0f, 70.0f}) {
        GameObject* c = row->CreateChild("C");
        auto* e = c->AddComponent<LayoutElement>();
        e->PreferredWidth = width;
        e->PreferredHeight = 20;
    }
    GameObject* ignored = row->CreateChild("Badge");
    // Left out of the layout: it keeps its size of 100 x 100 and adds neither width nor spacing to
    // the row.
    ignored->AddComponent<LayoutElement>()->SetIgnoreLayout(true);
    Frame();
    Rect a = WorldRect(row->GetChild(0)->GetRectTransform());
    Rect b = WorldRect(row->GetChild(1)->GetRectTransform());
    // 130 of the 280 inner units used, centred: starts at 10 + 75.
    EXPECT_FLOAT_EQ(a.X, 85.0f);
    EXPECT_FLOAT_EQ(a.Width, 50.0f);
    // The second child follows the first and the spacing: 85 + 50 + 10.
    EXPECT_FLOAT_EQ(b.X, 145.0f);
    // Padding leaves 40 of the height of 50, so a child 20 high has 10 free on either side: 5 +
    // 10.
    EXPECT_FLOAT_EQ(a.Y, 15.0f);
    EXPECT_FLOAT_EQ(a.Height, 20.0f);
    EXPECT_EQ(ignored->GetRectTransform().GetSizeDelta(), (Vector2{100, 100}));

    GameObject* grid = Add(m_Root, "Grid", {0, 400, 200, 10});
    auto* g = grid->AddComponent<GridLayoutGroup>();
    g->SetCellSize({40, 30});
    g->SetSpacing({5, 5});
    g->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount, 3);
    grid->AddComponent<ContentSizeFitter>()->SetFit(ContentSizeFitter::FitMode::PreferredSize,
                                                    ContentSizeFitter::FitMode::PreferredSize);
    for (int i = 0; i < 5; ++i)
        grid->CreateChild("Cell");
    Frame();
    // Three columns take 3 x 40 + 2 x 5 = 130 and two rows 2 x 30 + 5 = 65; the fitter replaces
    // the 200 x 10 given above.
    EXPECT_EQ(grid->GetRectTransform().GetRect().Size(), (Vector2{130, 65}));
    // The fifth cell is the second in the second row, so it lies one step of 40 + 5 to the right
    // and one of 30 + 5 down.
    Rect last = WorldRect(grid->GetChild(4)->GetRectTransform());
    Rect gridRect = WorldRect(grid->GetRectTransform());
    EXPECT_FLOAT_EQ(last.X - gridRect.X, 45.0f);
    EXPECT_FLOAT_EQ(gridRect.YMax() - last.YMax(), 35.0f);

    // A fitted text takes its measured size (fallback metric: 12 per character at size 24).
    GameObject* label = m_Root->CreateChild("Label");
    auto* text = label->AddComponent<Text>();
    text->SetText("<b>ab</b>cd");
    text->SetWordWrap(false);
    label->AddComponent<ContentSizeFitter>()->SetFit(ContentSizeFitter::FitMode::PreferredSize,
                                                     ContentSizeFitter::FitMode::PreferredSize);
    Frame();
    // The tags take no width: two bold characters at 0.55 x 24 = 13.2 and two plain ones at 12
    // make 50.4. The height is one line, 1.2 x 24.
    EXPECT_NEAR(label->GetRectTransform().GetRect().Width, 2 * 13.2f + 2 * 12.0f, 1e-3f);
    EXPECT_NEAR(label->GetRectTransform().GetRect().Height, 28.8f, 1e-3f);
}

}  // namespace
}  // namespace engine::widgets
