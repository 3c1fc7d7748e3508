/*
 * Building blocks for dialog panels made in code. BuildRoot sets up the panel itself, and the Add
 * functions then hang a title, a message and buttons on it as child objects, placed by anchors so
 * that they follow the panel's size. Text goes through Label and buttons through MakeButton, which
 * keeps their look and pointer behaviour the same.
 */
#include "shell/dialogs/PanelParts.h"

#include <string>

#include "engine/widgets/Image.h"
#include "engine/widgets/Selectable.h"
#include "engine/widgets/Text.h"
#include "shell/dialogs/DialogBehaviours.h"
#include "shell/scene/TemplateBehaviours.h"
#include "shell/scene/ViewLayout.h"

namespace GameView::PanelParts {

using engine::GameObject;
using engine::widgets::Text;
using GameView::ViewLayout::Place;

DialogPresenterBehaviour* BuildRoot(GameObject& root, engine::Vector2 size, const char* sprite) {
    engine::RectTransform& rt = root.GetRectTransform();
    // With both anchors on the centre point, the size delta is the panel's actual width and
    // height.
    rt.SetAnchorMin({0.5f, 0.5f});
    rt.SetAnchorMax({0.5f, 0.5f});
    rt.SetSizeDelta(size);
    root.AddComponent<engine::widgets::Image>()->SetSprite(sprite);
    return BuildDialogPanel(root);
}

Text* Label(GameObject& object, int fontSize, engine::Rgba colour) {
    auto* text = object.AddComponent<Text>();
    text->SetFontSize(fontSize);
    text->SetColour(colour);
    text->SetAlignment(engine::widgets::HorizontalAlignment::Center,
                       engine::widgets::VerticalAlignment::Middle);
    // Text would otherwise catch the pointer in front of whatever lies beneath it.
    text->SetRaycastTarget(false);
    return text;
}

void Translate(Text& text, std::string_view key) {
    auto* translation = text.GetGameObject().AddComponent<ScreenTranslationBehaviour>();
    translation->m_String.m_LocalizationPattern = std::string(key);
    // The listener keeps a bare pointer to the text; the translation component sits on the same
    // object.
    Text* target = &text;
    translation->m_OnTextChanged.AddListener([target](const std::string& value) { target->SetText(value); });
}

engine::widgets::Button* MakeButton(GameObject& object, const char* sprite) {
    auto* image = object.AddComponent<engine::widgets::Image>();
    image->SetSprite(sprite);
    auto* button = object.AddComponent<engine::widgets::Button>();
    button->SetTargetGraphic(image);
    return button;
}

Text* AddCaption(GameObject& button, int fontSize) {
    GameObject* caption = button.CreateChild("Label");
    // Stretched over the button with a margin of 4 on each side.
    Place(*caption, {0.0f, 0.0f}, {1.0f, 1.0f}, {4.0f, 4.0f}, {-4.0f, -4.0f});
    return Label(*caption, fontSize, White);
}

void PlaceInBottomRow(GameObject& object, float fromX, float toX) {
    // fromX and toX are fractions of the parent's width. On a panel 400 wide, 0 to 0.5 gives x
    // from 12 to 188, and the row spans 20 to 76 above the bottom edge.
    Place(object, {fromX, 0.0f}, {toX, 0.0f}, {12.0f, 20.0f}, {-12.0f, 76.0f});
}

engine::widgets::Button* AddBottomButton(GameObject& panel, const char* name, float fromX, float toX,
                                         const char* sprite) {
    GameObject* object = panel.CreateChild(name);
    PlaceInBottomRow(*object, fromX, toX);
    return MakeButton(*object, sprite);
}

Text* AddTitle(GameObject& panel) {
    GameObject* title = panel.CreateChild("Title");
    Place(*title, {0.0f, 1.0f}, {1.0f, 1.0f}, {16.0f, -70.0f}, {-16.0f, -16.0f});
    return Label(*title, 30, Ink);
}

Text* AddMessage(GameObject& panel, float bottom, float top) {
    GameObject* message = panel.CreateChild("Message");
    // Both margins are passed as positive distances; top is negated because it is measured down
    // from the upper edge. On a panel 300 high, bottom 90 and top 80 leave the text between 90 and
    // 220.
    Place(*message, {0.0f, 0.0f}, {1.0f, 1.0f}, {20.0f, bottom}, {-20.0f, -top});
    return Label(*message, 22, Ink);
}

}  // namespace GameView::PanelParts
