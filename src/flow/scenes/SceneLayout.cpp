/*
 * Adds image and text components to a given game object and fills in localized labels. A
 * LocalizedLabel resolves its key in GetText, and Start writes the result into the Text component
 * of the same object, if it has one.
 */
#include "flow/scenes/SceneLayout.h"

#include "engine/widgets/text/HorizontalAlignment.h"
#include "engine/widgets/text/VerticalAlignment.h"

namespace ProjectUtils {

namespace Layout {

engine::widgets::Image* AddImage(engine::GameObject& object, std::string sprite, engine::Rgba colour) {
    auto* image = object.AddComponent<engine::widgets::Image>();
    image->SetSprite(std::move(sprite));
    image->SetColour(colour);
    return image;
}

engine::widgets::Text* AddText(engine::GameObject& object, std::string text, int size, engine::Rgba colour,
                               engine::widgets::HorizontalAlignment horizontal) {
    auto* label = object.AddComponent<engine::widgets::Text>();
    label->SetText(std::move(text));
    label->SetFontSize(size);
    label->SetColour(colour);
    label->SetAlignment(horizontal, engine::widgets::VerticalAlignment::Middle);
    label->SetRaycastTarget(false);
    return label;
}

}  // namespace Layout

std::string LocalizedLabel::GetText() const {
    if (m_Localization) {
        if (std::optional<std::string> text = m_Localization->Translate(m_Key)) {
            return *text;
        }
    }
    return m_Key;
}

// The text is written once, at start, so a label already on screen does not follow a later change
// of m_Key or of the language; the scene has to be built again for that.
void LocalizedLabel::Start() {
    if (auto* label = GetComponent<engine::widgets::Text>()) {
        label->SetText(GetText());
    }
}

}  // namespace ProjectUtils
