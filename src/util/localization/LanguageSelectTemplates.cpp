/*
 * Registers two builders, one for a language button and one for the scrolling panel that holds
 * such buttons. Each builder receives a root object and adds the components and children to it.
 * The template names come from LanguageSelectBehaviour, which uses the button template for its
 * rows.
 */
#include "util/localization/LanguageSelectTemplates.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Mask.h"
#include "engine/widgets/ScrollRect.h"
#include "engine/widgets/Selectable.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/text/HorizontalAlignment.h"
#include "engine/widgets/text/VerticalAlignment.h"
#include "util/buttons/ButtonWithStatesBehaviour.h"
#include "util/localization/LanguageSelectBehaviour.h"

namespace LocalizationUtils {

void LanguageSelectTemplates::Register(engine::Templates& templates) {
    templates.Register(std::string(LanguageSelectBehaviour::ButtonTemplate), [](engine::GameObject& root) {
        auto* image = root.AddComponent<engine::widgets::Image>();
        image->SetSprite("button");
        auto* button = root.AddComponent<engine::widgets::Button>();
        // The button's own transition is off, so it does not compete with the looks that
        // ButtonWithStatesBehaviour takes from the two states below.
        button->SetTransition(engine::widgets::Selectable::Transition::None);
        engine::GameObject* labelObject = root.CreateChild("Label");
        engine::RectTransform& rt = labelObject->GetRectTransform();
        // Anchors at opposite corners with a zero size delta make the label fill the button at any
        // width the row is given.
        rt.SetAnchorMin({0.0f, 0.0f});
        rt.SetAnchorMax({1.0f, 1.0f});
        rt.SetSizeDelta({0.0f, 0.0f});
        auto* label = labelObject->AddComponent<engine::widgets::Text>();
        label->SetAlignment(engine::widgets::HorizontalAlignment::Center,
                            engine::widgets::VerticalAlignment::Middle);
        // The label covers the whole button, so it must not catch the presses meant for it.
        label->SetRaycastTarget(false);
        auto* states = root.AddComponent<ProjectUtils::ButtonWithStatesBehaviour>();
        states->m_Button = button;
        states->m_Label = label;
        states->m_NormalState = {"button", "button_pressed", engine::Rgba{0xFF, 0xFF, 0xFF, 0xFF}};
        // The same sprite for both looks: a disabled row does not react visibly to a press.
        states->m_DisabledState = {"button_disabled", "button_disabled",
                                   engine::Rgba{0x30, 0x30, 0x30, 0xFF}};
    });
    templates.Register(std::string(LanguageSelectBehaviour::ListTemplate), [](engine::GameObject& root) {
        engine::RectTransform& rt = root.GetRectTransform();
        rt.SetAnchorMin({0.0f, 0.0f});
        rt.SetAnchorMax({1.0f, 1.0f});
        // With stretched anchors the delta is relative to the parent: a parent of 800 by 1200
        // gives a panel of 760 by 1000.
        rt.SetSizeDelta({-40.0f, -200.0f});
        root.AddComponent<engine::widgets::Image>()->SetSprite("panel");
        // Clips the rows that are scrolled beyond the panel.
        root.AddComponent<engine::widgets::Mask>();
        auto* scroll = root.AddComponent<engine::widgets::ScrollRect>();
        scroll->SetHorizontal(false);
        engine::GameObject* content = root.CreateChild("Content");
        engine::RectTransform& crt = content->GetRectTransform();
        // Held at the top with a height of its own: the list sizes it to its rows, whatever size
        // the panel is given after it is made.
        crt.SetAnchorMin({0.0f, 1.0f});
        crt.SetAnchorMax({1.0f, 1.0f});
        // Across, the anchors span the panel, so zero means its full width. Down, both anchors are
        // at the top, so zero is the actual height until the list sets one.
        crt.SetSizeDelta({0.0f, 0.0f});
        scroll->SetContent(&crt);
        auto* list = root.AddComponent<LanguageSelectBehaviour::List>();
        list->SetScroll(scroll);
        list->SetOffsets({8.0f, 16.0f, 16.0f});
        // The list is connected here because LanguageSelectBehaviour::Init fills the rows through
        // m_List.
        root.AddComponent<LanguageSelectBehaviour>()->m_List = list;
    });
}

}  // namespace LocalizationUtils
