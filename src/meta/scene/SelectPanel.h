/*
 * Declares the shared grade panel behind IGradeSelectPanel: a quest passes its grades to Show and
 * learns of the player's choice through the select, agree and cancel notices. The scene references
 * are raw pointers that may be null, and the piece concerned is then skipped. Pool, selection and
 * listener ids persist between calls, so showing and hiding must go through ShowPanel and
 * HidePanel.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/widgets/Text.h"
#include "frame/objects/Injectable.h"
#include "meta/quests/IGradeSelectPanel.h"
#include "meta/scene/GradeButton.h"
#include "meta/scene/SelectPanelButton.h"
#include "shell/hints/PopUpHintAnimationBehaviour.h"
#include "util/localization/Localization.h"

namespace Meta::UI {

// The grade panel every quest shares: one button per grade with its price, a speech bubble with
// the selected grade's title, apply and cancel.
class SelectPanel final : public engine::Behaviour,
                          public Meta::RocketLogic::IGradeSelectPanel,
                          public ProjectUtils::Injectable<SelectPanel> {
public:
    using Inject = di::Deps<di::Optional<LocalizationUtils::Localization>>;
    // The localization may be absent; titles are then the raw grade keys.
    void Init(di::Optional<LocalizationUtils::Localization> localization) {
        m_Localization = std::move(localization);
    }

    // Both the length of m_BubbleParts and the limit for a grade's position. Raising it adds null
    // entries, which are skipped until they are set.
    static constexpr int BubbleParts = 3;
    using Factory = std::function<GradeButton*(engine::GameObject& container)>;

    engine::GameObject* m_Container = nullptr;
    // Called only when no pooled button is free. The panel keeps the result for reuse and does not
    // delete it, so the button has to live as long as the panel uses it.
    Factory m_ButtonFactory;
    SelectPanelButton* m_ApplyButton = nullptr;
    SelectPanelButton* m_CancelButton = nullptr;
    GameView::PopUpHintAnimationBehaviour* m_NotEnoughHint = nullptr;
    // Red price when money is short, green below when there is enough; bought grades use neither.
    engine::Rgba m_NoMoneyColor{0xE5, 0x39, 0x35, 0xFF};
    engine::Rgba m_EnoughMoneyColor{0x2E, 0x7D, 0x32, 0xFF};
    engine::GameObject* m_Bubble = nullptr;
    // At most one of these is shown at a time, the one at m_ActiveBubblePart.
    engine::GameObject* m_BubbleParts[BubbleParts] = {nullptr, nullptr, nullptr};
    engine::widgets::Text* m_BubbleText = nullptr;
    std::shared_ptr<LocalizationUtils::Localization> m_Localization;

    void ShowPanel(const std::vector<Meta::RocketLogic::UIGradeInfo>& grades,
                   const std::string& selectedGradeKey);
    void HidePanel();
    void ActivateSideButtons();
    // Empty while nothing is selected, which includes the time after HidePanel.
    const std::string& SelectElementKey() const;
    bool IsActive() const { return m_IsActive; }
    const std::vector<GradeButton*>& ShownButtons() const { return m_Shown; }

    ServerCooldown::Notice<>& OnCancel() override { return m_OnClickCancel; }
    ServerCooldown::Notice<std::string>& OnSelect() override { return m_OnSelectElement; }
    ServerCooldown::Notice<std::string>& OnAgree() override { return m_OnClickAgree; }
    void Show(const std::vector<Meta::RocketLogic::UIGradeInfo>& grades,
              const std::string& highlighted) override {
        ShowPanel(grades, highlighted);
    }
    void Hide() override { HidePanel(); }
    void ShowNotEnoughCurrency() override;

    ServerCooldown::Notice<>& OnShowPanel() { return m_OnShowPanel; }
    ServerCooldown::Notice<>& OnHidePanel() { return m_OnHidePanel; }

private:
    GradeButton* FreeButton();
    void Select(GradeButton* button);
    std::string Title(const std::string& key) const;
    void ShowBubblePart(int index, bool shown);

    // Holds the buttons made so far; m_Shown is the part of them in use, in the order of the
    // grades.
    std::vector<GradeButton*> m_Pool;
    std::vector<GradeButton*> m_Shown;
    // The id at position i belongs to the button at position i in m_Shown.
    std::vector<int> m_Listeners;
    GradeButton* m_Selected = nullptr;
    // -1 means that no bubble part is shown.
    int m_ActiveBubblePart = -1;
    // This id and the next have a meaning only while the panel is active: ShowPanel sets them and
    // HidePanel uses them up.
    int m_ApplyListener = 0;
    int m_CancelListener = 0;
    bool m_IsActive = false;

    ServerCooldown::Notice<std::string> m_OnSelectElement;
    ServerCooldown::Notice<std::string> m_OnClickAgree;
    ServerCooldown::Notice<> m_OnClickCancel;
    ServerCooldown::Notice<> m_OnShowPanel;
    ServerCooldown::Notice<> m_OnHidePanel;
};

}  // namespace Meta::UI
