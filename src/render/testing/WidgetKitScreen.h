/*
 * Builds a fixed widget screen in a scene and returns pointers to the parts a caller drives or
 * inspects. The builder places each block by hand from the top-left corner, while toggles, rows
 * and the scroll content get their sizes from layout components. Pixel checks sample fixed points
 * of this screen, so moving or resizing a block means changing those points too. The content's
 * height comes from layout, so tick the engine once before setting a scroll position, as the
 * renderer test does.
 */
#pragma once

#include <array>
#include <string>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Mask.h"
#include "engine/widgets/ScrollRect.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/ToggleGroup.h"
#include "engine/widgets/layout/ContentSizeFitter.h"
#include "engine/widgets/layout/HorizontalLayoutGroup.h"
#include "engine/widgets/layout/LayoutElement.h"
#include "engine/widgets/layout/VerticalLayoutGroup.h"
#include "engine/widgets/text/HorizontalAlignment.h"
#include "engine/widgets/text/VerticalAlignment.h"

namespace engine::render::testing {

// A screen with one of each kind of widget, for screenshot checks and the frame benchmark.
struct WidgetKitScreen {
    // The three colours lie far enough apart for a single sampled pixel to tell an even row, an
    // odd row and the bare background from each other.
    static constexpr Rgba Background{240, 236, 226, 255};
    static constexpr Rgba EvenRow{255, 255, 255, 255};
    static constexpr Rgba OddRow{200, 220, 255, 255};
    static constexpr float RowHeight = 40.0f;

    // Borrowed pointers: the struct frees nothing, and they are of use only while the scene's
    // objects live.
    GameObject* Root = nullptr;
    std::array<widgets::Button*, 4> Buttons{};
    widgets::Text* Styled = nullptr;
    widgets::Slider* Slider = nullptr;
    widgets::ToggleGroup* Group = nullptr;
    std::array<widgets::Toggle*, 3> Toggles{};
    widgets::ScrollRect* Scroll = nullptr;
};

// Places object by its top-left corner, measured from the parent's top-left corner.
inline void PlaceTopLeft(GameObject& object, float x, float y, float width, float height) {
    RectTransform& rt = object.GetRectTransform();
    // With both anchors and the pivot at the parent's top-left corner, the size delta is the size
    // itself. The canvas's y axis points up, so y is negated: y = 20 on a canvas 844 high puts the
    // top edge at 824.
    rt.SetAnchorMin({0.0f, 1.0f});
    rt.SetAnchorMax({0.0f, 1.0f});
    rt.SetPivot({0.0f, 1.0f});
    rt.SetAnchoredPosition({x, -y});
    rt.SetSizeDelta({width, height});
}

// Makes the object cover its parent. With the anchors in opposite corners the size delta is added
// to the parent's size, so callers that want an inset set a negative delta after this call, which
// would otherwise reset it to zero.
inline void Stretch(GameObject& object) {
    RectTransform& rt = object.GetRectTransform();
    rt.SetAnchorMin({0.0f, 0.0f});
    rt.SetAnchorMax({1.0f, 1.0f});
    rt.SetSizeDelta({0.0f, 0.0f});
    rt.SetAnchoredPosition({0.0f, 0.0f});
}

inline widgets::Image* AddImage(GameObject& object, std::string sprite, Rgba colour = {}) {
    auto* image = object.AddComponent<widgets::Image>();
    image->SetSprite(std::move(sprite));
    image->SetColour(colour);
    return image;
}

inline WidgetKitScreen BuildWidgetKitScreen(Scene& scene, int rows) {
    WidgetKitScreen screen;
    GameObject* root = screen.Root = scene.CreateObject("Canvas");
    Stretch(*root);
    // The background takes no raycasts, so it is never the target of a pointer meant for the
    // widgets.
    AddImage(*root, "", WidgetKitScreen::Background)->SetRaycastTarget(false);

    for (int i = 0; i < 4; ++i) {
        GameObject* b = root->CreateChild("Button" + std::to_string(i));
        // Left edges fall at 15, 110, 205 and 300 with gaps of 15, so the last button ends at 380.
        // A pointer at x = 150 is on button 1, and one at 245 is on button 2.
        PlaceTopLeft(*b, 15.0f + 95.0f * static_cast<float>(i), 20.0f, 80.0f, 50.0f);
        AddImage(*b, "button");
        screen.Buttons[static_cast<std::size_t>(i)] = b->AddComponent<widgets::Button>();
    }
    screen.Buttons[3]->SetInteractable(false);

    GameObject* styled = root->CreateChild("Styled");
    PlaceTopLeft(*styled, 15.0f, 90.0f, 360.0f, 80.0f);
    screen.Styled = styled->AddComponent<widgets::Text>();
    screen.Styled->SetColour({30, 30, 30, 255});
    // One line mixes bold, italic, colour, named style, inline sprite and relative size tags, so a
    // single text exercises them together.
    screen.Styled->SetText(
        "<b>Bold</b> <i>italic</i> <color=#E53935>red</color> <style=\"Highlighted\">+5</style> "
        "<sprite name=coin> <size=70%>small</size>");

    GameObject* slider = root->CreateChild("Slider");
    PlaceTopLeft(*slider, 45.0f, 190.0f, 300.0f, 30.0f);
    AddImage(*slider, "bar_background");
    GameObject* fillArea = slider->CreateChild("FillArea");
    Stretch(*fillArea);
    GameObject* fill = fillArea->CreateChild("Fill");
    Stretch(*fill);
    // The fill lies over the slider's own image, so it leaves pointer hits to that one.
    AddImage(*fill, "bar_fill")->SetRaycastTarget(false);
    screen.Slider = slider->AddComponent<widgets::Slider>();
    screen.Slider->SetFillRect(&fill->GetRectTransform());
    // The slider spans x = 45 to 345, so half full puts the edge at 195: a pixel at 120 shows the
    // fill and one at 270 the background.
    screen.Slider->SetValue(0.5f);

    GameObject* toggles = root->CreateChild("Toggles");
    PlaceTopLeft(*toggles, 15.0f, 240.0f, 360.0f, 40.0f);
    screen.Group = toggles->AddComponent<widgets::ToggleGroup>();
    auto* row = toggles->AddComponent<widgets::HorizontalLayoutGroup>();
    // Three toggles of 100 and two gaps of 30 fill the 360 exactly, which puts their left edges at
    // 15, 145 and 275.
    row->SetSpacing(30.0f);
    for (int i = 0; i < 3; ++i) {
        GameObject* t = toggles->CreateChild("Toggle" + std::to_string(i));
        auto* element = t->AddComponent<widgets::LayoutElement>();
        element->PreferredWidth = 100.0f;
        element->PreferredHeight = 40.0f;
        AddImage(*t, "bar_background");
        GameObject* check = t->CreateChild("Check");
        Stretch(*check);
        // Shrinks the check below the toggle's size, from 100 x 40 to 84 x 24, so the toggle's
        // background stays visible around it.
        check->GetRectTransform().SetSizeDelta({-16.0f, -16.0f});
        auto* checkImage = AddImage(*check, "button");
        checkImage->SetRaycastTarget(false);
        auto* toggle = t->AddComponent<widgets::Toggle>();
        toggle->SetGraphic(checkImage);
        toggle->SetGroup(screen.Group);
        screen.Toggles[static_cast<std::size_t>(i)] = toggle;
    }
    // Set once all three toggles have joined the group; the renderer test expects the check on
    // this middle one alone.
    screen.Toggles[1]->SetIsOn(true);

    GameObject* view = root->CreateChild("Scroll");
    PlaceTopLeft(*view, 15.0f, 300.0f, 360.0f, 500.0f);
    AddImage(*view, "");
    // Clips the rows to the view, which shows 500 / 40 = 12.5 of them at a time; the rest would
    // otherwise be drawn over the whole screen.
    view->AddComponent<widgets::Mask>();
    screen.Scroll = view->AddComponent<widgets::ScrollRect>();
    GameObject* content = view->CreateChild("Content");
    RectTransform& crt = content->GetRectTransform();
    // The content spans the view's width and hangs from its top edge. With the pivot at the top
    // too, added height extends it downwards and row 0 stays at the top while unscrolled.
    crt.SetAnchorMin({0.0f, 1.0f});
    crt.SetAnchorMax({1.0f, 1.0f});
    crt.SetPivot({0.5f, 1.0f});
    crt.SetSizeDelta({0.0f, 0.0f});
    crt.SetAnchoredPosition({0.0f, 0.0f});
    // Rows are stretched to the full width but keep their preferred height.
    content->AddComponent<widgets::VerticalLayoutGroup>()->SetChildForceExpand(true, false);
    // Only the height follows the rows, so 1000 rows of 40 make content 40000 high; the width
    // stays with the anchors.
    content->AddComponent<widgets::ContentSizeFitter>()->SetFit(
        widgets::ContentSizeFitter::FitMode::Unconstrained,
        widgets::ContentSizeFitter::FitMode::PreferredSize);
    screen.Scroll->SetContent(&crt);
    screen.Scroll->SetHorizontal(false);
    for (int i = 0; i < rows; ++i) {
        GameObject* r = content->CreateChild("Row" + std::to_string(i));
        r->AddComponent<widgets::LayoutElement>()->PreferredHeight = WidgetKitScreen::RowHeight;
        // Alternating colours let a pixel reveal the scroll offset's parity: scrolled by 19750,
        // row 493 is at the top and shows the odd colour.
        AddImage(*r, "", i % 2 == 0 ? WidgetKitScreen::EvenRow : WidgetKitScreen::OddRow);
        GameObject* label = r->CreateChild("Label");
        Stretch(*label);
        label->GetRectTransform().SetSizeDelta({-20.0f, 0.0f});
        auto* text = label->AddComponent<widgets::Text>();
        text->SetColour({40, 40, 40, 255});
        text->SetFontSize(18);
        text->SetAlignment(widgets::HorizontalAlignment::Left, widgets::VerticalAlignment::Middle);
        text->SetText("Row " + std::to_string(i));
        // Leaves pointer hits to the row's image beneath the label.
        text->SetRaycastTarget(false);
    }
    return screen;
}

}  // namespace engine::render::testing
