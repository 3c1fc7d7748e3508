/*
 * Builds screen parts in two layers. One dresses an object that already exists with a text,
 * picture or button; the Add functions create a named child, place it and pass it to the first
 * layer. Text reaches a label later through listeners tied to the life of the label's object,
 * which is also how translations arrive.
 */
#include "util/ui/kit/ScreenKit.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Mask.h"
#include "util/audio/ButtonClickSoundBehaviour.h"

namespace ScreenKit {

namespace {

engine::GameObject& AddPlaced(engine::GameObject& parent, std::string name, Rect at) {
    engine::GameObject* object = parent.CreateChild(std::move(name));
    PlaceTopLeft(*object, at);
    return *object;
}

}  // namespace

engine::GameObject& AddCentred(engine::GameObject& parent, std::string name, float x, float y, float width,
                               float height) {
    engine::GameObject* object = parent.CreateChild(std::move(name));
    PlaceCentred(*object, x, y, width, height);
    return *object;
}

engine::widgets::Text* Label(engine::GameObject& object, const TextStyle& style) {
    auto* text = object.AddComponent<engine::widgets::Text>();
    style.ApplyTo(*text);
    return text;
}

engine::widgets::Text* AddLabel(engine::GameObject& parent, std::string name, Rect at,
                                const TextStyle& style) {
    return Label(AddPlaced(parent, std::move(name), at), style);
}

engine::widgets::Image* Icon(engine::GameObject& object, std::string_view sprite) {
    auto* image = object.AddComponent<engine::widgets::Image>();
    // With no sprite name the image keeps whatever it was created with, rather than having an
    // empty name set.
    if (!sprite.empty()) {
        image->SetSprite(std::string(sprite));
    }
    return image;
}

engine::widgets::Image* AddIcon(engine::GameObject& parent, std::string name, Rect at,
                                std::string_view sprite) {
    return Icon(AddPlaced(parent, std::move(name), at), sprite);
}

engine::widgets::Button* Button(engine::GameObject& object, std::string_view sprite) {
    // The picture comes first because the button needs it as its target graphic, and both sit on
    // the same object.
    engine::widgets::Image* panel = Icon(object, sprite);
    auto* button = object.AddComponent<engine::widgets::Button>();
    button->SetTargetGraphic(panel);
    object.AddComponent<SoundUtils::ButtonClickSoundBehaviour>()->m_Target = button;
    return button;
}

engine::widgets::Button* AddButton(engine::GameObject& parent, std::string name, Rect at,
                                   std::string_view sprite) {
    return Button(AddPlaced(parent, std::move(name), at), sprite);
}

engine::widgets::Text* AddCaption(engine::widgets::Button& button, const TextStyle& style) {
    engine::GameObject* caption = button.GetGameObject().CreateChild("Label");
    // Anchored to all four sides, the caption follows the button's size: on a 112 x 40 button it
    // is 112 x 40, and it changes when the button does.
    Stretch(*caption);
    // A caption reads in the middle of its face whatever the style's alignment, and never takes
    // the tap from its button.
    return Label(*caption, style.Centred().WithRaycastTarget(false));
}

void BindText(engine::EventListeners<std::string>& source, engine::widgets::Text& label) {
    engine::widgets::Text* target = &label;
    // The lambda holds a bare pointer, so the lifetime passed along is what ends the listening. It
    // is the object's and not the text's own, so the label must stay on its object while it is
    // bound.
    source.AddListener(label.GetGameObject().GetLifetime(),
                       [target](const std::string& value) { target->SetText(value); });
}

TranslatedText* Translate(engine::widgets::Text& label, std::string_view key) {
    auto* translation = label.GetGameObject().AddComponent<TranslatedText>();
    // The key is copied, as the view may point at text that does not last. Nothing is written to
    // the label here; it changes when m_OnTextChanged first fires.
    translation->m_String.m_LocalizationPattern = std::string(key);
    BindText(translation->m_OnTextChanged, label);
    return translation;
}

engine::widgets::ScrollRect* VerticalScroll(engine::GameObject& list) {
    list.AddComponent<engine::widgets::Mask>();
    auto* scroll = list.AddComponent<engine::widgets::ScrollRect>();
    scroll->SetHorizontal(false);
    engine::RectTransform& content = list.CreateChild("Content")->GetRectTransform();
    // Both anchors lie on the top edge and span its width. The zero size delta then means exactly
    // the list's width and no height: in a 400-wide list the content starts 400 x 0, and its
    // height has to come from whoever adds the rows.
    content.SetAnchorMin({0.0f, 1.0f});
    content.SetAnchorMax({1.0f, 1.0f});
    content.SetSizeDelta({0.0f, 0.0f});
    scroll->SetContent(&content);
    return scroll;
}

}  // namespace ScreenKit
