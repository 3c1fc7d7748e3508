#include "util/localization/LanguageSelectBehaviour.h"

#include <stdexcept>

#include "engine/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Mask.h"
#include "engine/widgets/ScrollRect.h"
#include "engine/widgets/Selectable.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/text/HorizontalAlignment.h"
#include "engine/widgets/text/VerticalAlignment.h"

namespace LocalizationUtils {

LanguageSelectBehaviour::ItemsFactory::ItemsFactory(std::shared_ptr<ProjectUtils::IGameObjectFactory> objects,
                                                    std::shared_ptr<LanguageManager> manager,
                                                    std::shared_ptr<const Localization> localization,
                                                    std::string buttonTemplate, float height)
    : m_Objects(std::move(objects)),
      m_Manager(std::move(manager)),
      m_Localization(std::move(localization)),
      m_ButtonTemplate(std::move(buttonTemplate)),
      m_Height(height) {
    if (!m_Objects || !m_Manager || !m_Localization) {
        throw std::invalid_argument(
            "LanguageSelectBehaviour: the object factory, languages and localization are required");
    }
}

engine::GameObject* LanguageSelectBehaviour::ItemsFactory::Create(const std::string& code, float width) {
    auto* button = m_Objects->Create<ProjectUtils::ButtonWithStatesBehaviour>(m_ButtonTemplate);
    if (!button) {
        return nullptr;
    }
    engine::GameObject& object = button->GetGameObject();
    // Rows are found by their language.
    object.SetName(code);
    object.GetRectTransform().SetSizeDelta({width, m_Height});
    if (std::optional<std::string> label = m_Localization->Translate(std::string(KeyPrefix) + code)) {
        button->SetText(*label);
    }
    // The rows may outlive the factory.
    button->AddListener(weak_from_this(), [this, code] {
        m_Manager->SelectLanguage(code);
        UpdateButtons();
    });
    m_Buttons.emplace_back(button, code);
    UpdateButtons();
    return &object;
}

void LanguageSelectBehaviour::ItemsFactory::UpdateButtons() {
    const std::string current = m_Manager->GetSelectedLanguage();
    for (auto& [button, code] : m_Buttons) {
        button->SetInteractableAndUpdateState(code != current);
    }
}

void LanguageSelectBehaviour::Init(std::shared_ptr<ProjectUtils::IGameObjectFactory> objects,
                                   std::shared_ptr<Localization> localization,
                                   std::shared_ptr<LanguageManager> manager) {
    m_Factory = std::make_shared<ItemsFactory>(std::move(objects), manager, std::move(localization),
                                               m_ButtonTemplate, ButtonHeight);
    if (m_List) {
        m_List->SetFactory(m_Factory);
        m_List->SetItems(manager->GetPreferredLanguages(), 0);
    }
}

void LanguageSelectTemplates::Register(engine::Templates& templates) {
    templates.Register(std::string(LanguageSelectBehaviour::ButtonTemplate), [](engine::GameObject& root) {
        auto* image = root.AddComponent<engine::widgets::Image>();
        image->SetSprite("button");
        auto* button = root.AddComponent<engine::widgets::Button>();
        button->SetTransition(engine::widgets::Selectable::Transition::None);
        engine::GameObject* labelObject = root.CreateChild("Label");
        engine::RectTransform& rt = labelObject->GetRectTransform();
        rt.SetAnchorMin({0.0f, 0.0f});
        rt.SetAnchorMax({1.0f, 1.0f});
        rt.SetSizeDelta({0.0f, 0.0f});
        auto* label = labelObject->AddComponent<engine::widgets::Text>();
        label->SetAlignment(engine::widgets::HorizontalAlignment::Center,
                            engine::widgets::VerticalAlignment::Middle);
        label->SetRaycastTarget(false);
        auto* states = root.AddComponent<ProjectUtils::ButtonWithStatesBehaviour>();
        states->m_Button = button;
        states->m_Label = label;
        states->m_NormalState = {"button", "button_pressed", engine::Rgba{0xFF, 0xFF, 0xFF, 0xFF}};
        states->m_DisabledState = {"button_disabled", "button_disabled",
                                   engine::Rgba{0x30, 0x30, 0x30, 0xFF}};
    });
    templates.Register(std::string(LanguageSelectBehaviour::ListTemplate), [](engine::GameObject& root) {
        engine::RectTransform& rt = root.GetRectTransform();
        rt.SetAnchorMin({0.0f, 0.0f});
        rt.SetAnchorMax({1.0f, 1.0f});
        rt.SetSizeDelta({-40.0f, -200.0f});
        root.AddComponent<engine::widgets::Image>()->SetSprite("panel");
        root.AddComponent<engine::widgets::Mask>();
        auto* scroll = root.AddComponent<engine::widgets::ScrollRect>();
        scroll->SetHorizontal(false);
        engine::GameObject* content = root.CreateChild("Content");
        engine::RectTransform& crt = content->GetRectTransform();
        crt.SetAnchorMin({0.0f, 0.0f});
        crt.SetAnchorMax({1.0f, 1.0f});
        crt.SetSizeDelta({0.0f, 0.0f});
        scroll->SetContent(&crt);
        auto* list = root.AddComponent<LanguageSelectBehaviour::List>();
        list->SetScroll(scroll);
        list->SetOffsets({8.0f, 16.0f, 16.0f});
        root.AddComponent<LanguageSelectBehaviour>()->m_List = list;
    });
}

}  // namespace LocalizationUtils
