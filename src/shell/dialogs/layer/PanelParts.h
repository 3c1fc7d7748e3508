#pragma once

#include <string>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Vector2.h"
#include "engine/resources/Rgba.h"
#include "util/ui/kit/TextStyle.h"

namespace engine::widgets {
class Button;
class Text;
}  // namespace engine::widgets

namespace GameView {

class DialogPresenterBehaviour;

// The parts the dialog panels are built of, so that every panel draws its texts and buttons alike.
namespace PanelParts {

inline constexpr engine::Rgba Ink{0x2B, 0x3A, 0x55, 0xFF};
inline constexpr engine::Rgba White{0xFF, 0xFF, 0xFF, 0xFF};

// The panels' texts: centred, in ink; taps go through them to what is beneath. A caption over a
// button is the same in white.
inline constexpr ScreenKit::TextStyle PanelText =
    ScreenKit::TextStyle{.Colour = Ink, .RaycastTarget = false}.Centred();
inline constexpr ScreenKit::TextStyle CaptionText = PanelText.WithColour(White);

// The panel itself: centred on the dialog layer, of the given size, drawn with the sprite, and
// shown and hidden as a dialog.
DialogPresenterBehaviour* BuildRoot(engine::GameObject& root, engine::Vector2 size,
                                    const char* sprite = "panel");

// A button's caption: "Label", the button's whole face but a small margin, in white.
engine::widgets::Text* AddCaption(engine::GameObject& button, int fontSize);

// The row of buttons along the panel's bottom; a button spans it between two fractions of the width.
void PlaceInBottomRow(engine::GameObject& object, float fromX, float toX);
engine::widgets::Button* AddBottomButton(engine::GameObject& panel, const char* name, float fromX, float toX,
                                         const char* sprite);

// Sets the label's text; a panel without that label ignores it.
void SetText(engine::widgets::Text* label, const std::string& text);

// "Title", across the panel's top.
engine::widgets::Text* AddTitle(engine::GameObject& panel);

// "Message", the panel's width but a margin, its bottom and top edges inset from the panel's.
engine::widgets::Text* AddMessage(engine::GameObject& panel, float bottom, float top);

}  // namespace PanelParts

}  // namespace GameView
