/*
 * Builds the views of one payment row on a prepared object. Fill sizes the row, places the
 * children it finds by name and connects each view component to its text or image, then creates
 * the booster badge itself. From left to right the row holds icon, title, badge and amount, with
 * offsets counted from the row's height and width.
 */
#include "ui/items/payments/lines/PaymentItemTemplate.h"

#include <string>

#include "engine/resources/Rgba.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/text/HorizontalAlignment.h"
#include "engine/widgets/text/VerticalAlignment.h"
#include "ui/items/payments/PaymentsPanelTemplate.h"
#include "ui/items/payments/lines/PaymentIconBehaviour.h"
#include "ui/items/payments/lines/PaymentMultiplierBehaviour.h"
#include "ui/items/payments/lines/PaymentTextBehaviour.h"
#include "ui/items/payments/lines/PaymentValueBehaviour.h"
#include "util/ui/kit/Placement.h"
#include "util/ui/kit/ScreenKit.h"
#include "util/ui/kit/TextStyle.h"

namespace PaymentsView {

namespace {

using engine::GameObject;
using engine::widgets::HorizontalAlignment;
using engine::widgets::VerticalAlignment;

// The row's texts, in ink on the line's middle.
constexpr ScreenKit::TextStyle LineText{
    .Size = 16, .Colour = PaymentsPanelTemplate::PanelText.Colour, .Vertical = VerticalAlignment::Middle};

}  // namespace

void PaymentItemTemplate::Fill(GameObject& root) {
    // The row is laid out for the panel's lists.
    root.GetRectTransform().SetSizeDelta({PaymentsPanelTemplate::RowWidth, PaymentsPanelTemplate::RowHeight});
    // Places a named child over the full row height and styles its text. Returns null when the
    // child or its Text is missing, so the callers below skip that part of the row.
    const auto text = [&root](const char* name, float x, float width,
                              HorizontalAlignment alignment) -> engine::widgets::Text* {
        GameObject* object = root.Find(name);
        if (object == nullptr) {
            return nullptr;
        }
        ScreenKit::PlaceTopLeft(*object, x, 0, width, PaymentsPanelTemplate::RowHeight);
        engine::widgets::Text* label = object->GetComponent<engine::widgets::Text>();
        if (label != nullptr) {
            LineText.Aligned(alignment, VerticalAlignment::Middle).ApplyTo(*label);
        }
        return label;
    };
    if (GameObject* icon = root.Find("Icon")) {
        ScreenKit::PlaceTopLeft(*icon, 4, 4, PaymentsPanelTemplate::RowHeight - 8,
                                PaymentsPanelTemplate::RowHeight - 8);
        // The view sits on the root, while the image it drives belongs to the child.
        root.AddComponent<PaymentIconBehaviour>()->m_Icon = icon->GetComponent<engine::widgets::Image>();
    }
    // The title ends at RowWidth - 150, which leaves 2 units before the badge.
    if (engine::widgets::Text* label =
            text("Label", PaymentsPanelTemplate::RowHeight + 4,
                 PaymentsPanelTemplate::RowWidth - PaymentsPanelTemplate::RowHeight - 154,
                 HorizontalAlignment::Left)) {
        ScreenKit::BindText(root.AddComponent<PaymentTextBehaviour>()->m_OnTextChanged, *label);
    }
    if (engine::widgets::Text* label =
            text("Value", PaymentsPanelTemplate::RowWidth - 102, 98, HorizontalAlignment::Right)) {
        ScreenKit::BindText(label->GetGameObject().AddComponent<PaymentValueBehaviour>()->m_OnValueChanged,
                            *label);
    }
    // The badge spans RowWidth - 148 to RowWidth - 106, and the amount starts at RowWidth - 102.
    // Each call creates another child, so Fill must run once per row.
    GameObject* multiplier = root.CreateChild("Multiplier");
    ScreenKit::PlaceTopLeft(*multiplier, PaymentsPanelTemplate::RowWidth - 148, 6, 42,
                            PaymentsPanelTemplate::RowHeight - 12);
    ScreenKit::Icon(*multiplier, "button");
    GameObject* multiplierLabel = multiplier->CreateChild("Label");
    ScreenKit::Stretch(*multiplierLabel);
    engine::widgets::Text* multiplierText =
        ScreenKit::Label(*multiplierLabel, PaymentsPanelTemplate::TitleText.WithSize(14));
    multiplierText->SetColour({0xFF, 0xFF, 0xFF, 0xFF});
    // This component must sit on the badge, not on the root: SetItem switches its own object on
    // and off, which on the root would hide the whole row.
    auto* booster = multiplier->AddComponent<PaymentMultiplierBehaviour>();
    booster->m_Format.m_LocalizationPattern = std::string(MultiplierKey);
    ScreenKit::BindText(booster->m_OnValueChanged, *multiplierText);
    // Stays hidden until SetItem gets a booster of 2 or more.
    multiplier->SetActive(false);
}

}  // namespace PaymentsView
