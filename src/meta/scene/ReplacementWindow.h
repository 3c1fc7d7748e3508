/*
 * Holds the window's scene references, its records and the buttons now on screen. The public
 * pointers and the factory are set from outside, and the plain Init then wires the close button.
 * Game logic reaches the window through the IReplacementWindow overrides, while the scene shows it
 * and listens for its closing. Hiding through the interface takes the same path as the close
 * button, so both raise the notice.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/widgets/Button.h"
#include "frame/objects/Injectable.h"
#include "meta/activators/IReplacementWindow.h"
#include "meta/scene/ReplacementFieldInfo.h"
#include "util/localization/Localization.h"
#include "util/time/cooldown/Notice.h"

namespace Meta::UI {

// The list of built parts whose grade can be changed; a line opens that part's grades.
class ReplacementWindow final : public engine::Behaviour,
                                public Meta::RocketLogic::IReplacementWindow,
                                public ProjectUtils::Injectable<ReplacementWindow> {
public:
    using Inject = di::Deps<di::Optional<LocalizationUtils::Localization>>;
    void Init(di::Optional<LocalizationUtils::Localization> localization) {
        m_Localization = std::move(localization);
    }

    // Makes one line under the container, showing the info; its button runs the callback.
    using Factory =
        std::function<engine::widgets::Button*(engine::GameObject& container, const ReplacementFieldInfo&)>;

    engine::GameObject* m_Background = nullptr;
    engine::GameObject* m_Window = nullptr;
    engine::GameObject* m_FieldContainer = nullptr;
    engine::widgets::Button* m_CloseButton = nullptr;
    // Left empty, the window still opens but has no lines; when set, it must return a button,
    // which is used at once.
    Factory m_FieldFactory;
    std::shared_ptr<LocalizationUtils::Localization> m_Localization;
    std::function<void()> m_FlipDesign;

    // Call it once, after m_CloseButton is set: each call adds a further listener to that button.
    void Init();
    void ShowWindow();
    void HideWindow();
    bool IsShown() const { return m_IsShown; }
    // Includes inactive records, so it can be longer than Fields.
    const std::vector<ReplacementFieldInfo>& Infos() const { return m_Infos; }
    const std::vector<engine::widgets::Button*>& Fields() const { return m_Fields; }

    void ActivateField(const std::string& questKey, const std::string& selectedGradeKey,
                       std::function<void()> callback) override;
    void DeactivateField(const std::string& questKey) override;
    void RemoveFieldForQuest(const std::string& questKey);
    void Hide() override { HideWindow(); }
    void FlipDesign() override {
        if (m_FlipDesign) {
            m_FlipDesign();
        }
    }

    ServerCooldown::Notice<>& OnCloseWindow() { return m_OnCloseWindow; }

private:
    // Null when the quest has no record. The pointer is good only until m_Infos next grows or
    // loses a record.
    ReplacementFieldInfo* Find(const std::string& questKey);
    void Describe(ReplacementFieldInfo& info, const std::string& gradeKey) const;

    std::vector<ReplacementFieldInfo> m_Infos;
    // Filled by ShowWindow and emptied by HideWindow, which destroys the objects behind the
    // pointers.
    std::vector<engine::widgets::Button*> m_Fields;
    bool m_IsShown = false;
    ServerCooldown::Notice<> m_OnCloseWindow;
};

}  // namespace Meta::UI
