/*
 * Checks the placement functions and the screen parts on real engine objects, under a parent of
 * known size. Geometry is compared as rectangles measured from the parent's lower-left corner with
 * y up, so values given from the top-left appear flipped in the expectations. The remaining tests
 * read back what a part was given (style, sprite, caption) and follow a text from its source or
 * translation table to the label.
 */
#include "util/ui/kit/ScreenKit.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/text/HorizontalAlignment.h"
#include "engine/widgets/text/VerticalAlignment.h"
#include "util/localization/TranslationTable.h"
#include "util/text/FormatContext.h"

namespace ScreenKit {
namespace {

using engine::Vector2;
using engine::widgets::HorizontalAlignment;
using engine::widgets::VerticalAlignment;

// Gives each test its own engine and a 400 x 300 parent, set off the middle so that a position
// taken from the canvas instead of the parent would not match by chance.
class ScreenKitTest : public ::testing::Test {
protected:
    ScreenKitTest() {
        engine::Log::SetConsoleEnabled(false);
        // With both anchors at one point the size delta is the size itself, so the parent is 400 x
        // 300 whatever the canvas measures.
        m_Parent->GetRectTransform().SetAnchorMin({0.5f, 0.5f});
        m_Parent->GetRectTransform().SetAnchorMax({0.5f, 0.5f});
        m_Parent->GetRectTransform().SetSizeDelta({400.0f, 300.0f});
        m_Parent->GetRectTransform().SetAnchoredPosition({30.0f, -20.0f});
    }
    // The console switch is static and outlasts the fixture, so it is turned back on for the tests
    // that follow.
    ~ScreenKitTest() override { engine::Log::SetConsoleEnabled(true); }

    void Frame() { m_Engine.Tick(1.0f / 60.0f); }

    // The object's lower-left corner from the parent's, and its size, in canvas space.
    engine::Rect InParent(const engine::GameObject& object) const {
        // Corner 0 is the lower left and corner 2 the upper right, so their difference is the
        // size. World corners include scale, which the scaling test relies on.
        const Vector2 origin = m_Parent->GetRectTransform().GetWorldCorners()[0];
        const auto corners = object.GetRectTransform().GetWorldCorners();
        return {corners[0].X - origin.X, corners[0].Y - origin.Y, corners[2].X - corners[0].X,
                corners[2].Y - corners[0].Y};
    }

    engine::Engine m_Engine;
    // Must stay below m_Engine: members are initialised in the order they are declared, and this
    // one is created from the engine's active scene.
    engine::GameObject* m_Parent = m_Engine.GetScenes().GetActiveScene().CreateObject("Parent");
};

void ExpectRect(const engine::Rect& actual, const engine::Rect& expected, const std::string& what) {
    // These are EXPECT checks, so a wrong rectangle reports each wrong side at once, with the
    // case's name.
    EXPECT_FLOAT_EQ(actual.X, expected.X) << what;
    EXPECT_FLOAT_EQ(actual.Y, expected.Y) << what;
    EXPECT_FLOAT_EQ(actual.Width, expected.Width) << what;
    EXPECT_FLOAT_EQ(actual.Height, expected.Height) << what;
}

TEST_F(ScreenKitTest, PlacementPutsTheObjectWhereItsCallSays) {
    struct Case {
        std::string Name;
        // A plain function pointer is enough, as the lambdas below capture nothing.
        void (*PlaceIt)(engine::GameObject&);
        // From the parent's lower-left corner, y up; the parent is 400 x 300.
        engine::Rect Expected;
    };
    // Worked from the 400 x 300 parent. Top-left: the lower edge is 300 - 20 - 50 = 230. Centred:
    // the centre is at (205, 156), so the corner is at 205 - 20 = 185 and 156 - 15 = 141.
    const std::vector<Case> cases{
        {"stretch", [](engine::GameObject& o) { Stretch(o); }, {0, 0, 400, 300}},
        {"top-left", [](engine::GameObject& o) { PlaceTopLeft(o, 10, 20, 100, 50); }, {10, 230, 100, 50}},
        {"top-left by rect",
         [](engine::GameObject& o) {
             // The Rect form must agree with the one taking four numbers: at the very top, 30
             // high, the lower edge is 300 - 0 - 30 = 270.
             PlaceTopLeft(o, Rect{0, 0, 400, 30});
         },
         {0, 270, 400, 30}},
        {"centred", [](engine::GameObject& o) { PlaceCentred(o, 5, 6, 40, 30); }, {185, 141, 40, 30}},
        {"between anchors",
         [](engine::GameObject& o) {
             // Offsets run from each anchor, so the upper ones are negative to move inwards: 400 -
             // 4 - 4 = 392 wide and 300 - 4 - 4 = 292 high.
             Place(o, {0, 0}, {1, 1}, {4, 4}, {-4, -4});
         },
         {4, 4, 392, 292}},
        {"bottom row",
         [](engine::GameObject& o) {
             // The anchors span the right half of the bottom edge, x from 200 to 400. The offsets
             // make that 212 to 388, 176 wide, and y runs from 20 to 76, 56 high.
             Place(o, {0.5f, 0}, {1, 0}, {12, 20}, {-12, 76});
         },
         {212, 20, 176, 56}},
    };
    for (const Case& c : cases) {
        engine::GameObject* child = m_Parent->CreateChild(c.Name);
        c.PlaceIt(*child);
        ExpectRect(InParent(*child), c.Expected, c.Name);
    }
}

TEST_F(ScreenKitTest, AChildHeldAtAPointOfItsParentScalesAboutThatPoint) {
    struct Case {
        std::string Name;
        Vector2 Point;
        Vector2 Offset;
        // From the parent's lower-left corner, y up; the parent is 400 x 300.
        engine::Rect Expected;
    };
    // The same point is taken on parent and child. Left middle: the parent's point is (0, 150) and
    // the child's lies 15 above its lower edge, so y is 135. Top right: (400, 300) moved by (-5,
    // -5) is (395, 295), and less 30 each way that is (365, 265).
    const std::vector<Case> cases{
        {"left middle", {0, 0.5f}, {0, 0}, {0, 135, 30, 30}},
        {"left middle, moved", {0, 0.5f}, {6, -10}, {6, 125, 30, 30}},
        {"top right", {1, 1}, {-5, -5}, {365, 265, 30, 30}},
        {"centre", {0.5f, 0.5f}, {0, 0}, {185, 135, 30, 30}},
    };
    for (const Case& c : cases) {
        engine::GameObject* child = m_Parent->CreateChild(c.Name);
        PlaceAt(*child, c.Point, c.Offset, {30, 30});
        ExpectRect(InParent(*child), c.Expected, c.Name);
        // Doubled, it grows away from the point it is held by, which stays where it was.
        child->GetRectTransform().SetLocalScale({2, 2});
        const engine::Rect grown = InParent(*child);
        EXPECT_FLOAT_EQ(grown.Width, 60) << c.Name;
        // X plus the point's share of the width is where the held point lies. For the top right
        // that is 365 + 30 = 395 before and 335 + 60 = 395 after doubling.
        EXPECT_FLOAT_EQ(grown.X + c.Point.X * grown.Width, c.Expected.X + c.Point.X * c.Expected.Width)
            << c.Name;
        EXPECT_FLOAT_EQ(grown.Y + c.Point.Y * grown.Height, c.Expected.Y + c.Point.Y * c.Expected.Height)
            << c.Name;
    }
}

TEST_F(ScreenKitTest, ACentredChildIsNamedAndPlacedByItsCentre) {
    // The centre is at (200 + 0, 150 + 100) = (200, 250); less half of 300 x 50, the corner is at
    // (50, 225).
    engine::GameObject& title = AddCentred(*m_Parent, "Title", 0, 100, 300, 50);
    EXPECT_EQ(title.GetName(), "Title");
    EXPECT_EQ(title.GetParent(), m_Parent);
    ExpectRect(InParent(title), {50, 225, 300, 50}, "above the middle");
    // Negative offsets go left and down: the centre is at (125, 60), and less half of 130 x 64 the
    // corner is at (60, 28).
    ExpectRect(InParent(AddCentred(*m_Parent, "Low", -75, -90, 130, 64)), {60, 28, 130, 64},
               "left of and below");
}

TEST_F(ScreenKitTest, ALabelTakesEveryPartOfItsStyleAndDerivedStylesLeaveTheBaseAlone) {
    // Both styles are constexpr, so the test also stops compiling if WithSize, WithColour or
    // Centred can no longer run at compile time.
    constexpr TextStyle base{
        .Size = 16, .Colour = {0x2B, 0x3A, 0x55, 0xFF}, .Wrap = false, .RaycastTarget = false};
    constexpr TextStyle caption = base.WithSize(13).WithColour({0xFF, 0xFF, 0xFF, 0xFF}).Centred();

    engine::widgets::Text* text = AddLabel(*m_Parent, "Caption", {4, 0, 92, 40}, caption);
    EXPECT_EQ(text->GetGameObject().GetName(), "Caption");
    EXPECT_EQ(text->GetGameObject().GetParent(), m_Parent);
    ExpectRect(InParent(text->GetGameObject()), {4, 260, 92, 40}, "placed by its top-left corner");
    EXPECT_EQ(text->GetFontSize(), 13);
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(text->GetColour(), (engine::Rgba{0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(text->GetHorizontalAlignment(), HorizontalAlignment::Center);
    EXPECT_EQ(text->GetVerticalAlignment(), VerticalAlignment::Middle);
    EXPECT_FALSE(text->GetWordWrap());
    EXPECT_FALSE(text->IsRaycastTarget());

    // The base is applied only after the caption style was derived from it, so a change leaking
    // back would show here as size 13, white or centred.
    engine::widgets::Text* plain = Label(*m_Parent->CreateChild("Plain"), base);
    EXPECT_EQ(plain->GetFontSize(), 16);
    EXPECT_EQ(plain->GetColour(), (engine::Rgba{0x2B, 0x3A, 0x55, 0xFF}));
    EXPECT_EQ(plain->GetHorizontalAlignment(), HorizontalAlignment::Left);
    EXPECT_EQ(plain->GetVerticalAlignment(), VerticalAlignment::Top);

    // A text on no object supplies the expected values, so TextStyle's defaults are held to the
    // widget's own and not to numbers repeated here.
    const engine::widgets::Text bare;
    engine::widgets::Text* defaults = Label(*m_Parent->CreateChild("Defaults"), TextStyle{});
    EXPECT_EQ(defaults->GetFontSize(), bare.GetFontSize()) << "the default style is a bare text's";
    EXPECT_EQ(defaults->GetColour(), bare.GetColour());
    EXPECT_EQ(defaults->GetWordWrap(), bare.GetWordWrap());
    EXPECT_EQ(defaults->IsRaycastTarget(), bare.IsRaycastTarget());
}

TEST_F(ScreenKitTest, AButtonAndAnIconAreDrawnByTheirSprites) {
    engine::widgets::Button* button = AddButton(*m_Parent, "Take", {0, 0, 112, 40}, "button");
    // The panel is looked up on the button's own object, since Button puts the picture and the
    // button side by side and not in a child.
    auto* panel = button->GetGameObject().GetComponent<engine::widgets::Image>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetSprite(), "button");
    ExpectRect(InParent(button->GetGameObject()), {0, 260, 112, 40}, "button");

    engine::widgets::Image* icon = AddIcon(*m_Parent, "Icon", {10, 10, 64, 64});
    EXPECT_EQ(icon->GetSprite(), "") << "left to whoever fills it";
    EXPECT_EQ(Icon(*m_Parent->CreateChild("Lock"), "item_locked")->GetSprite(), "item_locked");
}

TEST_F(ScreenKitTest, AButtonsCaptionCoversItsWholeFace) {
    engine::widgets::Button* button = AddButton(*m_Parent, "Take", {20, 30, 112, 40}, "button");
    engine::widgets::Text* caption = AddCaption(*button, TextStyle{}.WithSize(24).Centred());
    EXPECT_EQ(caption->GetGameObject().GetName(), "Label");
    EXPECT_EQ(caption->GetGameObject().GetParent(), &button->GetGameObject());
    // The caption is measured from the same parent as the button, so filling it means having the
    // button's own rectangle: x 20, and y 300 - 30 - 40 = 230.
    ExpectRect(InParent(caption->GetGameObject()), {20, 230, 112, 40}, "the button's face");
    EXPECT_EQ(caption->GetFontSize(), 24);
    EXPECT_EQ(caption->GetHorizontalAlignment(), HorizontalAlignment::Center);
}

TEST_F(ScreenKitTest, ACaptionSitsInTheMiddleOfItsFaceWhateverTheStyle) {
    engine::widgets::Button* button = AddButton(*m_Parent, "NewLife", {20, 30, 200, 60}, "button");
    // A panel's text style, read from the top-left and catching taps.
    engine::widgets::Text* caption = AddCaption(*button, TextStyle{.Size = 26});
    // Only alignment and raycasting are overridden; the size of 26, checked last, must come
    // through from the style.
    EXPECT_EQ(caption->GetHorizontalAlignment(), HorizontalAlignment::Center);
    EXPECT_EQ(caption->GetVerticalAlignment(), engine::widgets::VerticalAlignment::Middle);
    EXPECT_FALSE(caption->IsRaycastTarget()) << "the tap reaches the button";
    EXPECT_EQ(caption->GetFontSize(), 26);
}

TEST_F(ScreenKitTest, ABoundLabelShowsEveryTextItsSourceSends) {
    engine::Event<std::string> source;
    engine::widgets::Text* label = AddLabel(*m_Parent, "Value", {0, 0, 100, 20}, {});
    BindText(source, *label);
    // Binding sends nothing by itself, so a source that already has a value must send it again for
    // the label to show it.
    EXPECT_EQ(label->GetText(), "") << "nothing before the source speaks";
    source.Invoke("$ 1,000");
    EXPECT_EQ(label->GetText(), "$ 1,000");
    source.Invoke("");
    EXPECT_EQ(label->GetText(), "") << "an empty text clears it";

    // The source may outlive the label (under ASan, a call would read freed memory).
    label->GetGameObject().DestroyImmediate();
    source.Invoke("$ 2");
    // Counted after the Invoke, so the listener may be dropped either when the object is destroyed
    // or during that send.
    EXPECT_EQ(source.GetListenerCount(), 0);
}

TEST_F(ScreenKitTest, ATranslatedTextFollowsALanguageChange) {
    auto table = std::make_shared<LocalizationUtils::TranslationTable>();
    table->Set("GUI/Ok", "OK");
    auto localization = std::make_shared<LocalizationUtils::Localization>(
        std::make_shared<TextUtils::FormatContext>(platform::Culture::Get("en")), table);
    // Switched off first so that the translation gets its localization from Init before its object
    // is ever active.
    m_Parent->SetActive(false);
    engine::widgets::Text* label = AddLabel(*m_Parent, "Ok", {0, 0, 100, 40}, {});
    TranslatedText* translation = Translate(*label, "GUI/Ok");
    translation->Init(localization);
    EXPECT_EQ(translation->m_String.m_LocalizationPattern, "GUI/Ok");
    m_Parent->SetActive(true);
    // The first text is only expected after a frame has run, not straight after activation.
    Frame();
    EXPECT_EQ(label->GetText(), "OK");

    // Changing the shared table in place stands for a new language. Switching the parent off and
    // on makes the translation read it again, this time with no frame in between.
    table->Set("GUI/Ok", "D'accord");
    m_Parent->SetActive(false);
    m_Parent->SetActive(true);
    EXPECT_EQ(label->GetText(), "D'accord") << "the screen shown again reads the new language";
}

TEST_F(ScreenKitTest, WithoutALocalizationATranslatedTextShowsItsKey) {
    m_Parent->SetActive(false);
    engine::widgets::Text* label = AddLabel(*m_Parent, "Ok", {0, 0, 100, 40}, {});
    // Init gets an empty value in place of a localization, and the key itself is then the expected
    // text, so a screen without translations still shows something.
    Translate(*label, "GUI/Ok")->Init({});
    m_Parent->SetActive(true);
    Frame();
    EXPECT_EQ(label->GetText(), "GUI/Ok");
}

}  // namespace
}  // namespace ScreenKit
