/*
 * Declares the language screen and the factory that makes its rows. The screen owns the factory
 * through a shared pointer; the factory reads and changes the language through the manager and
 * keeps a record of its buttons. Until Init has run there is no factory, and m_List has to be set
 * before Init for the rows to appear.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "di/Deps.h"
#include "engine/Behaviour.h"
#include "engine/Component.h"
#include "frame/objects/IGameObjectFactory.h"
#include "frame/objects/Injectable.h"
#include "util/buttons/ButtonWithStatesBehaviour.h"
#include "util/localization/LanguageManager.h"
#include "util/localization/Localization.h"
#include "util/ui/IItemsFactory.h"
#include "util/ui/LazyListBehaviour.h"

namespace LocalizationUtils {

// The language list: one button per language, the current one first and disabled; a press
// chooses that language.
class LanguageSelectBehaviour final : public engine::Behaviour,
                                      public ProjectUtils::Injectable<LanguageSelectBehaviour> {
public:
    // Put before a language code to form its translation key, as in "Languages/fr".
    static constexpr std::string_view KeyPrefix = "Languages/";
    // LanguageSelectTemplates registers its two templates under this name and the next, so both
    // sides stay in step through these constants.
    static constexpr std::string_view ButtonTemplate = "Prefabs/LanguageButton";
    static constexpr std::string_view ListTemplate = "Prefabs/LanguageSelect";
    // Reaches the factory as m_Height, which is both the height reported to the list and the
    // height set on each button.
    static constexpr float ButtonHeight = 64.0f;

    using List = ProjectUtils::LazyListBehaviour<std::string>;

    // Makes the list's rows and remembers them with their codes; rows are never taken back.
    class ItemsFactory final : public ProjectUtils::IItemsFactory<std::string>,
                               public std::enable_shared_from_this<ItemsFactory> {
    public:
        // Throws std::invalid_argument when any of the three shared pointers is null.
        ItemsFactory(std::shared_ptr<ProjectUtils::IGameObjectFactory> objects,
                     std::shared_ptr<LanguageManager> manager,
                     std::shared_ptr<const Localization> localization, std::string buttonTemplate,
                     float height);

        float GetHeight(const std::string&) override { return m_Height; }
        engine::GameObject* Create(const std::string& code, float width) override;
        bool Release(engine::GameObject*, const std::string&) override { return false; }

        // Every button disabled exactly while its language is the current one.
        void UpdateButtons();
        const std::vector<std::pair<ProjectUtils::ButtonWithStatesBehaviour*, std::string>>& GetButtons()
            const {
            return m_Buttons;
        }

    private:
        std::shared_ptr<ProjectUtils::IGameObjectFactory> m_Objects;
        std::shared_ptr<LanguageManager> m_Manager;
        std::shared_ptr<const Localization> m_Localization;
        std::string m_ButtonTemplate;
        float m_Height;
        // The pointers are not owned and entries are never removed, so UpdateButtons relies on
        // every button still being there.
        std::vector<std::pair<ProjectUtils::ButtonWithStatesBehaviour*, std::string>> m_Buttons;
    };

    using Inject = di::Deps<ProjectUtils::IGameObjectFactory, Localization, LanguageManager>;
    // The parameters follow the order of the types in Inject.
    void Init(std::shared_ptr<ProjectUtils::IGameObjectFactory> objects,
              std::shared_ptr<Localization> localization, std::shared_ptr<LanguageManager> manager);

    // Set with the screen.
    std::string m_ButtonTemplate{ButtonTemplate};
    // May stay null: Init then makes the factory but shows no rows.
    List* m_List = nullptr;

    const std::shared_ptr<ItemsFactory>& GetFactory() const { return m_Factory; }

private:
    // Must be held by a shared_ptr, because Create calls weak_from_this for its listeners.
    std::shared_ptr<ItemsFactory> m_Factory;
};

}  // namespace LocalizationUtils
