/*
 * Gives the tutorial its hold on the rocket scene: requests are forwarded to MetaLogic, and the
 * visible menu buttons are collected for lessons to point at. The buttons are looked up afresh on
 * each call, so a returned list describes the menu only at that moment. Unset references lead to
 * empty lists, false or no action.
 */
#include "meta/scene/TutorialMetaControlsBehaviour.h"

#include "engine/GameObject.h"
#include "meta/scene/MetaLogic.h"

namespace Meta::UI {

namespace {

// The shown ones: pooled buttons wait hidden.
std::vector<engine::widgets::Button*> ButtonsUnder(const engine::GameObject* container) {
    return container ? container->GetComponentsInChildren<engine::widgets::Button>(false)
                     : std::vector<engine::widgets::Button*>{};
}

}  // namespace

bool TutorialMetaControlsBehaviour::IsAnimationInProgress() const {
    return m_MetaLogic && m_MetaLogic->IsAnimationInProgress();
}

void TutorialMetaControlsBehaviour::ShowBuildMenu(const std::string& itemId, int selectedGradeIndex) {
    if (!m_MetaLogic) {
        return;
    }
    // The panel has to open first, because SelectBuildVariant finds only buttons that are already
    // active.
    m_MetaLogic->ShowPanelForItem(itemId);
    SelectBuildVariant(selectedGradeIndex);
}

// The index counts the shown buttons from zero: with three shown, 1 selects the second and
// deselects the others. An index outside the range, such as -1, deselects them all.
void TutorialMetaControlsBehaviour::SelectBuildVariant(int index) {
    const std::vector<GradeButton*> grades = GetBuildVariantsItems();
    for (std::size_t i = 0; i < grades.size(); ++i) {
        if (static_cast<int>(i) == index) {
            grades[i]->SelectButton();
        } else {
            grades[i]->DeselectButton();
        }
    }
}

std::vector<GradeButton*> TutorialMetaControlsBehaviour::GetBuildVariantsItems() const {
    // The shown grades only: the panel keeps hidden ones for later.
    return m_BuildVariants ? m_BuildVariants->GetComponentsInChildren<GradeButton>(false)
                           : std::vector<GradeButton*>{};
}

std::vector<engine::widgets::Button*> TutorialMetaControlsBehaviour::GetSelectBuildVariantMenu() const {
    std::vector<engine::widgets::Button*> buttons;
    for (GradeButton* grade : GetBuildVariantsItems()) {
        // A grade without a button widget is left out, so positions here can differ from those in
        // GetBuildVariantsItems.
        if (grade->m_Button) {
            buttons.push_back(grade->m_Button);
        }
    }
    return buttons;
}

std::vector<engine::widgets::Button*> TutorialMetaControlsBehaviour::GetBuildMenu() const {
    return ButtonsUnder(m_BuildButtons);
}

std::vector<engine::widgets::Button*> TutorialMetaControlsBehaviour::GetUpgradeMenu() const {
    return ButtonsUnder(m_UpgradeItems);
}

void TutorialMetaControlsBehaviour::ShowSpacePortAnimation() {
    if (m_MetaLogic) {
        m_MetaLogic->ShowSpacePortAnimation();
    }
}

void TutorialMetaControlsInstallBehaviour::Start() {
    if (m_Host && m_Controls) {
        // The host receives a raw pointer, so the lifetime goes with it to tell when the controls
        // are gone.
        m_Host->SetImpl(m_Controls, m_Controls->GetGameObject().GetLifetime());
    }
}

}  // namespace Meta::UI
