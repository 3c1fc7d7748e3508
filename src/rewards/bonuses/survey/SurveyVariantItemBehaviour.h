/*
 * Keeps an answer's label colour in step with its toggle and passes each change on to one
 * listener. A toggle change recolours the label first and then calls the listener, which therefore
 * sees the item already updated.
 */
#pragma once

#include <functional>

#include "engine/Behaviour.h"
#include "engine/resources/Rgba.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Toggle.h"

namespace SurveySystem {

// One answer of a question dialog: a toggle whose label takes the selected colour while it is on.
class SurveyVariantItemBehaviour final : public engine::Behaviour {
public:
    // Set on the template.
    engine::widgets::Toggle* Toggle = nullptr;
    engine::widgets::Text* Label = nullptr;
    engine::Rgba NormalTextColor{0x4A, 0x3B, 0x2F, 0xFF};
    engine::Rgba SelectedTextColor{0xFF, 0xFF, 0xFF, 0xFF};

    // An item without a toggle counts as not selected.
    bool IsSelected() const { return Toggle && Toggle->IsOn(); }
    void SetText(const std::string& text) {
        if (Label) {
            Label->SetText(text);
        }
    }
    // Holds a single callback: a new one replaces the old, and an empty one turns the notice off.
    void SetOnChanged(std::function<void()> onChanged) { m_OnChanged = std::move(onChanged); }

protected:
    // Subscribes here and not on creation, because the template sets Toggle only after adding the
    // component.
    void Start() override {
        if (Toggle) {
            Toggle->OnValueChanged.AddListener(GetGameObject().GetLifetime(), [this](bool) { OnChanged(); });
        }
        // Colours the label at once, as no change event has come yet.
        Colour();
    }

private:
    void OnChanged() {
        Colour();
        if (m_OnChanged) {
            m_OnChanged();
        }
    }
    void Colour() {
        if (Label) {
            Label->SetColour(IsSelected() ? SelectedTextColor : NormalTextColor);
        }
    }

    std::function<void()> m_OnChanged;
};

}  // namespace SurveySystem
