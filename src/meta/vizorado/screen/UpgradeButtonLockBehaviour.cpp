/*
 * Turns the upgrade checker's answer into which of two panels is active, and its status into the
 * key of a hint.
 */
#include "meta/vizorado/screen/UpgradeButtonLockBehaviour.h"

#include <string>

namespace VizoradoView {

std::string_view UpgradeButtonLockBehaviour::HintKey(Vizorado::UpgradeStatus status) {
    switch (status) {
        case Vizorado::UpgradeStatus::NeedJob:
            return "Formats/OpenNewJob";
        case Vizorado::UpgradeStatus::NeedBusiness:
            return "Formats/OpenNewBusiness";
        case Vizorado::UpgradeStatus::Finished:
            return "Formats/CantBeImproved";
        case Vizorado::UpgradeStatus::Available:
            break;
    }
    // Available has nothing to explain, so its key is empty; a value outside the enum ends here
    // too.
    return {};
}

void UpgradeButtonLockBehaviour::Check() {
    // Without a checker nothing is locked and the upgrade panel shows.
    const bool locked = m_Checker && !m_Checker->IsUpgradeAvailable();
    if (LockedPanel) {
        LockedPanel->SetActive(locked);
    }
    if (UpgradePanel) {
        UpgradePanel->SetActive(!locked);
    }
}

void UpgradeButtonLockBehaviour::ShowHint(engine::RectTransform& source) {
    if (m_Hints && m_Checker) {
        m_Hints->Show(std::string(HintKey(m_Checker->GetStatus())), &source, GameView::PopUpHintLocation::Up,
                      true);
    }
}

}  // namespace VizoradoView
