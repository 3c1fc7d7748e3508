/*
 * Fills the language list with buttons and ties each press to the language manager. Init makes the
 * row factory and hands it to the list together with the codes. The factory keeps every button it
 * makes, so that after a press it can refresh the enabled state of all rows from the manager's
 * current language.
 */
#include "util/localization/LanguageSelectBehaviour.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/GameObject.h"
#include "frame/objects/IGameObjectFactory.h"
#include "util/buttons/ButtonWithStatesBehaviour.h"
#include "util/localization/LanguageManager.h"
#include "util/localization/Localization.h"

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
    // Without a button no row is made and nothing is added to m_Buttons.
    if (!button) {
        return nullptr;
    }
    engine::GameObject& object = button->GetGameObject();
    // Rows are found by their language.
    object.SetName(code);
    object.GetRectTransform().SetSizeDelta({width, m_Height});
    // The key for "de" is "Languages/de". If there is no translation, the button keeps the text it
    // already has.
    if (std::optional<std::string> label = m_Localization->Translate(std::string(KeyPrefix) + code)) {
        button->SetText(*label);
    }
    // The rows may outlive the factory.
    button->AddListener(weak_from_this(), [this, code] {
        // The code is captured by value, because the reference passed to Create need not last
        // until the press.
        m_Manager->SelectLanguage(code);
        // A press affects two rows: the chosen one is disabled and the former one can be pressed
        // again.
        UpdateButtons();
    });
    m_Buttons.emplace_back(button, code);
    // Gives the new row its state at once, also when the language has changed since the earlier
    // rows were made.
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
    // The manager is copied here, not moved, because it is used again below. The factory is made
    // even without a list.
    m_Factory = std::make_shared<ItemsFactory>(std::move(objects), manager, std::move(localization),
                                               m_ButtonTemplate, ButtonHeight);
    if (m_List) {
        // The factory goes in before the items, since it makes their rows.
        m_List->SetFactory(m_Factory);
        // Opened at the current language, whatever its place in the list.
        m_List->SetItems(manager->GetPreferredLanguages(), manager->GetSelectedLanguage());
    }
}

}  // namespace LocalizationUtils
