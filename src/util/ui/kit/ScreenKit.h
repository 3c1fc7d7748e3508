#pragma once

#include <string>
#include <string_view>

#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ScrollRect.h"
#include "engine/widgets/Text.h"
#include "util/ui/kit/Placement.h"
#include "util/ui/kit/TextStyle.h"
#include "util/ui/kit/TranslatedText.h"

// The parts screens are built of, so no screen keeps helpers of its own.
namespace ScreenKit {

// A child placed by its centre, offset from the parent's centre (y up), for the parts below to dress.
engine::GameObject& AddCentred(engine::GameObject& parent, std::string name, float x, float y, float width,
                               float height);

// A label on the object itself, in the style.
engine::widgets::Text* Label(engine::GameObject& object, const TextStyle& style);
// A child label placed by its top-left corner.
engine::widgets::Text* AddLabel(engine::GameObject& parent, std::string name, Rect at,
                                const TextStyle& style);

// A picture on the object itself; no sprite leaves it to whoever fills it.
engine::widgets::Image* Icon(engine::GameObject& object, std::string_view sprite = {});
// A child picture placed by its top-left corner.
engine::widgets::Image* AddIcon(engine::GameObject& parent, std::string name, Rect at,
                                std::string_view sprite = {});

// A button on the object itself, drawn by a panel of the sprite.
engine::widgets::Button* Button(engine::GameObject& object, std::string_view sprite);
// A child button placed by its top-left corner.
engine::widgets::Button* AddButton(engine::GameObject& parent, std::string name, Rect at,
                                   std::string_view sprite);

// The button's caption: a child "Label" over its whole face, in the style, centred on the face and
// letting taps through to the button.
engine::widgets::Text* AddCaption(engine::widgets::Button& button, const TextStyle& style);

// The object becomes a masked list that scrolls vertically over a child "Content" anchored to its
// top, which its rows fill.
engine::widgets::ScrollRect* VerticalScroll(engine::GameObject& list);

// The label shows every text the source sends, for as long as the label's object lives.
void BindText(engine::EventListeners<std::string>& source, engine::widgets::Text& label);
// The label shows the key's text in the player's language, and follows a change of language.
TranslatedText* Translate(engine::widgets::Text& label, std::string_view key);

}  // namespace ScreenKit
