#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Component.h"
#include "engine/resources/Rgba.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ScrollRect.h"
#include "frame/objects/Injectable.h"
#include "ui/items/lists/ItemsListView.h"
#include "util/buttons/ToggleGroupBehaviour.h"
#include "util/localization/Localization.h"
#include "util/localization/LocalizedText.h"
#include "util/views/FormatterBehaviour.h"

namespace ItemsListView {

// The section menu of a list screen: a tab group that asks the screens' tab controller which tab
// to open on.
class SectionMenuBehaviour final : public ProjectUtils::ToggleGroupBehaviour,
                                   public ProjectUtils::Injectable<SectionMenuBehaviour> {
public:
    using Inject = di::Deps<di::Optional<ProjectUtils::ToggleGroupBehaviour::IController>>;
    void Init(di::Optional<ProjectUtils::ToggleGroupBehaviour::IController> controller) {
        ToggleGroupBehaviour::Init(std::move(controller));
    }
};

// The look of one tab of a section menu, on or off.
class SectionMenuToggleBehaviour final : public engine::Behaviour {
public:
    struct State {
        std::string PanelImage;
        engine::Vector2 PanelSize;
        engine::Rgba IconColor{0xFF, 0xFF, 0xFF, 0xFF};
        float IconScale = 1.0f;
    };

    engine::widgets::Image* m_Panel = nullptr;
    engine::widgets::Image* m_Icon = nullptr;
    State m_ToggleOnState;
    State m_ToggleOffState;

    // The toggle's change event.
    void SetState(bool isOn);
    std::optional<bool> IsOn() const { return m_IsOn; }

protected:
    void Start() override;

private:
    void Apply(const State& state);

    std::optional<bool> m_IsOn;
};

// The name of a list section: the title set for it, else the text "GUI/" + the section.
class SectionNameFormatterBehaviour final : public ProjectUtils::FormatterBehaviour<std::string>,
                                            public ProjectUtils::Injectable<SectionNameFormatterBehaviour> {
public:
    struct Config {
        std::string Section;
        LocalizationUtils::LocalizedText Text;
    };

    using Inject =
        di::Deps<di::Optional<TextUtils::IFormatContext>, di::Optional<LocalizationUtils::Localization>>;
    void Init(di::Optional<TextUtils::IFormatContext> context,
              di::Optional<LocalizationUtils::Localization> localization) {
        m_Localization = localization;
        FormatterBehaviour::Init(std::move(context), std::move(localization));
    }

    std::vector<Config> m_Titles;

protected:
    std::string Format(const TextUtils::IFormatContext& context, const std::string& format,
                       const std::string& section) const override;

private:
    std::shared_ptr<LocalizationUtils::Localization> m_Localization;
};

// Remembers the row at a list's focus point under its key, for this run.
class ItemsListPrefsBehaviour final : public engine::Behaviour,
                                      public ProjectUtils::Injectable<ItemsListPrefsBehaviour> {
public:
    using Inject = di::Deps<di::Optional<ItemsListPrefs>>;
    void Init(di::Optional<ItemsListPrefs> prefs) { m_Prefs = std::move(prefs); }

    engine::widgets::ScrollRect* m_Scroll = nullptr;
    float m_FocusAnchor = 1.0f;
    float m_FocusOffset = 0.0f;

    const std::string& PrefsKey() const { return m_PrefsKey; }
    void SetPrefsKey(std::string key) { m_PrefsKey = std::move(key); }
    // The screen's hook: stores the row now at the focus point.
    void SetFocusedItem();

private:
    std::shared_ptr<ItemsListPrefs> m_Prefs;
    std::string m_PrefsKey;
};

// Scrolls its view back to the top each time it is shown.
class ItemsListResetPositionBehaviour final : public engine::Behaviour {
public:
    engine::widgets::ScrollRect* m_Scroll = nullptr;

protected:
    void OnEnable() override;
};

}  // namespace ItemsListView
