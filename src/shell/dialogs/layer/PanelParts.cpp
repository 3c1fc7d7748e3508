/*
 * Lays out the pieces that dialog panels share. Each piece is anchored to fractions of its parent
 * and then inset by offsets, positive at the lower left and negative at the upper right, so it
 * follows the panel's size. The functions that add a text or button create a named child and
 * return its widget for the caller to keep.
 */
#include "shell/dialogs/layer/PanelParts.h"

#include <string>

#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "shell/dialogs/DialogPresenterBehaviour.h"
#include "shell/dialogs/layer/DialogLayer.h"
#include "util/ui/kit/ScreenKit.h"

namespace GameView::PanelParts {

using engine::GameObject;
using engine::widgets::Text;
using ScreenKit::Place;

DialogPresenterBehaviour* BuildRoot(GameObject& root, engine::Vector2 size, const char* sprite) {
    engine::RectTransform& rt = root.GetRectTransform();
    // With both anchors on the same point, the size delta is the panel's whole size.
    rt.SetAnchorMin({0.5f, 0.5f});
    rt.SetAnchorMax({0.5f, 0.5f});
    rt.SetSizeDelta(size);
    root.AddComponent<engine::widgets::Image>()->SetSprite(sprite);
    return BuildDialogPanel(root);
}

Text* AddCaption(GameObject& button, int fontSize) {
    GameObject* caption = button.CreateChild("Label");
    Place(*caption, {0.0f, 0.0f}, {1.0f, 1.0f}, {4.0f, 4.0f}, {-4.0f, -4.0f});
    // The text may shrink to two thirds of its size, rounded down: 20 gives 40 / 3 = 13.
    // Multiplying first matters, as 2 / 3 alone is 0 in integers.
    return ScreenKit::Label(*caption, CaptionText.WithSize(fontSize).ShrinkingTo(fontSize * 2 / 3));
}

void PlaceInBottomRow(GameObject& object, float fromX, float toX) {
    // Both anchors lie on the bottom edge, so the height is fixed at 76 - 20 = 56. Buttons that
    // meet at the same fraction stand 24 apart, 12 from each.
    Place(object, {fromX, 0.0f}, {toX, 0.0f}, {12.0f, 20.0f}, {-12.0f, 76.0f});
}

engine::widgets::Button* AddBottomButton(GameObject& panel, const char* name, float fromX, float toX,
                                         const char* sprite) {
    GameObject* object = panel.CreateChild(name);
    PlaceInBottomRow(*object, fromX, toX);
    return ScreenKit::Button(*object, sprite);
}

void SetText(Text* label, const std::string& text) {
    if (label) {
        label->SetText(text);
    }
}

Text* AddTitle(GameObject& panel) {
    GameObject* title = panel.CreateChild("Title");
    // A band 54 high, from 16 to 70 below the panel's top edge.
    Place(*title, {0.0f, 1.0f}, {1.0f, 1.0f}, {16.0f, -70.0f}, {-16.0f, -16.0f});
    return ScreenKit::Label(*title, PanelText.WithSize(30).ShrinkingTo(20));
}

Text* AddMessage(GameObject& panel, float bottom, float top) {
    GameObject* message = panel.CreateChild("Message");
    // The top inset is passed as a positive distance and negated here. In a panel 300 high, a
    // bottom of 90 and a top of 80 leave 130 for the message.
    Place(*message, {0.0f, 0.0f}, {1.0f, 1.0f}, {20.0f, bottom}, {-20.0f, -top});
    return ScreenKit::Label(*message, PanelText.WithSize(22).ShrinkingTo(14));
}

}  // namespace GameView::PanelParts
