/*
 * Fills the grade panel from a list of grades and turns clicks into select, agree and cancel
 * notices. ShowPanel takes a button for each grade, subscribes to it and selects the starting
 * grade; later clicks go through Select, which moves the highlight and the speech bubble.
 * HidePanel drops the subscriptions and hides the buttons, which stay in the pool for the next
 * showing. The shown buttons and their listener ids are parallel lists, so both must grow and
 * shrink together.
 */
#include "meta/scene/SelectPanel.h"

#include <algorithm>

#include "engine/Log.h"
#include "meta/scene/SpriteLoader.h"

namespace Meta::UI {

namespace {
// SelectElementKey returns a reference, so its no-selection case needs a string that outlives the
// call.
const std::string NoKey;
}  // namespace

// Looks the key up under "ItemsTitles/", so "mast" is translated from "ItemsTitles/mast"; with no
// translation the key itself is the title.
std::string SelectPanel::Title(const std::string& key) const {
    const std::string path = "ItemsTitles/" + key;
    if (m_Localization) {
        if (auto text = m_Localization->Translate(path)) {
            return *text;
        }
    }
    return key;
}

// Takes the first pooled button not in m_Shown and makes a new one only when all are in use. With
// three pooled and two shown, the third is reused. Returns null when nothing can be made.
GradeButton* SelectPanel::FreeButton() {
    for (GradeButton* button : m_Pool) {
        if (std::find(m_Shown.begin(), m_Shown.end(), button) == m_Shown.end()) {
            return button;
        }
    }
    GradeButton* button = m_ButtonFactory && m_Container ? m_ButtonFactory(*m_Container) : nullptr;
    if (button) {
        m_Pool.push_back(button);
    }
    return button;
}

void SelectPanel::ShowPanel(const std::vector<Meta::RocketLogic::UIGradeInfo>& grades,
                            const std::string& selectedGradeKey) {
    if (m_IsActive) {
        // Hiding first removes the old listeners and frees the buttons; otherwise a second showing
        // would subscribe twice. It also raises the hide notice before the new content appears.
        HidePanel();
    }
    m_IsActive = true;
    if (m_Container) {
        m_Container->SetActive(true);
    }
    for (const Meta::RocketLogic::UIGradeInfo& grade : grades) {
        GradeButton* button = FreeButton();
        if (!button) {
            break;
        }
        const std::string icon = SpriteLoader::GetIconSprite(grade.IconName);
        if (grade.IsBought) {
            button->Init(grade.Key, Title(grade.Key), icon);
        } else {
            button->Init(grade.Key, Title(grade.Key), icon, grade.Cost, grade.Cooldown,
                         grade.IsEnoughMoney ? m_EnoughMoneyColor : m_NoMoneyColor);
        }
        button->GetGameObject().SetActive(true);
        // Moving each button to the end as it is filled keeps the sibling order equal to the order
        // of the grades.
        button->GetGameObject().SetAsLastSibling();
        m_Shown.push_back(button);
        m_Listeners.push_back(
            button->OnClickItem.AddListener([this](GradeButton* clicked) { Select(clicked); }));
    }
    const auto selected = std::find_if(m_Shown.begin(), m_Shown.end(), [&](const GradeButton* button) {
        return button->ReturnedKey() == selectedGradeKey;
    });
    if (selected == m_Shown.end()) {
        engine::Log::Info("Set wrong slectedKey " + selectedGradeKey);
    } else {
        // The starting grade takes the same path as a click, so the select notice is raised before
        // the show notice.
        Select(*selected);
    }
    if (m_ApplyButton) {
        m_ApplyListener =
            m_ApplyButton->OnClick.AddListener([this] { m_OnClickAgree.Raise(SelectElementKey()); });
    }
    if (m_CancelButton) {
        m_CancelListener = m_CancelButton->OnClick.AddListener([this] { m_OnClickCancel.Raise(); });
    }
    ActivateSideButtons();
    m_OnShowPanel.Raise();
}

void SelectPanel::ActivateSideButtons() {
    for (SelectPanelButton* button : {m_ApplyButton, m_CancelButton}) {
        if (button) {
            button->GetGameObject().SetActive(true);
            button->ShowButton();
        }
    }
}

// Ignores an index outside the array, so callers may pass -1 when no part is shown.
void SelectPanel::ShowBubblePart(int index, bool shown) {
    if (index >= 0 && index < BubbleParts && m_BubbleParts[index]) {
        m_BubbleParts[index]->SetActive(shown);
    }
}

void SelectPanel::Select(GradeButton* button) {
    if (m_Selected) {
        m_Selected->DeselectButton();
        ShowBubblePart(m_ActiveBubblePart, false);
        m_ActiveBubblePart = -1;
    }
    m_Selected = button;
    button->SelectButton();
    // Matches by name, not by pointer, so buttons with equal names share the bubble part of the
    // first. Names A, A, B give parts 0, 0 and 2; an index of 3 has no part and hides the bubble.
    const auto first = std::find_if(m_Shown.begin(), m_Shown.end(), [button](const GradeButton* shown) {
        return shown->GradeName() == button->GradeName();
    });
    const int index = static_cast<int>(first - m_Shown.begin());
    if (index >= BubbleParts) {
        if (m_Bubble) {
            m_Bubble->SetActive(false);
        }
    } else {
        m_ActiveBubblePart = index;
        if (m_Bubble) {
            m_Bubble->SetActive(true);
        }
        ShowBubblePart(index, true);
        if (m_BubbleText) {
            m_BubbleText->SetText(button->GradeName());
        }
    }
    m_OnSelectElement.Raise(button->ReturnedKey());
}

const std::string& SelectPanel::SelectElementKey() const {
    return m_Selected ? m_Selected->ReturnedKey() : NoKey;
}

void SelectPanel::HidePanel() {
    // A repeated call stops here, so listeners are not removed twice and the notice is not raised
    // again.
    if (!m_IsActive) {
        return;
    }
    m_IsActive = false;
    for (std::size_t i = 0; i < m_Shown.size(); ++i) {
        m_Shown[i]->OnClickItem.RemoveListener(m_Listeners[i]);
        m_Shown[i]->DeselectButton();
        m_Shown[i]->GetGameObject().SetActive(false);
    }
    m_Shown.clear();
    m_Listeners.clear();
    m_Selected = nullptr;
    if (m_ApplyButton) {
        m_ApplyButton->OnClick.RemoveListener(m_ApplyListener);
        m_ApplyButton->HideButton();
    }
    if (m_CancelButton) {
        m_CancelButton->OnClick.RemoveListener(m_CancelListener);
        m_CancelButton->HideButton();
    }
    if (m_Container) {
        m_Container->SetActive(false);
    }
    if (m_Bubble) {
        m_Bubble->SetActive(false);
    }
    ShowBubblePart(m_ActiveBubblePart, false);
    m_ActiveBubblePart = -1;
    // Raised last, so handlers find the panel inactive and nothing selected.
    m_OnHidePanel.Raise();
}

void SelectPanel::ShowNotEnoughCurrency() {
    if (m_NotEnoughHint) {
        m_NotEnoughHint->Show();
    }
}

}  // namespace Meta::UI
