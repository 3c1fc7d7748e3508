/*
 * Turns the item given to the panel into a quit request and grants it on confirmation. SetItem
 * derives the request from the item and fills both texts; Confirm passes the stored request to the
 * rewards and closes the panel only on success. Init comes before SetItem, as the texts need the
 * localization.
 */
#include "ui/items/actions/quit/CoreItemQuitDialogBehaviour.h"

#include "core/items/ItemsCategory.h"
#include "ui/items/actions/quit/QuitTexts.h"
#include "values/Assert.h"

namespace ItemsView {

void CoreItemQuitDialogBehaviour::Init(di::Optional<GameView::IDialogPresenter> presenter,
                                       di::Optional<LocalizationUtils::Localization> localization,
                                       di::Optional<QuitRewards> rewards) {
    m_Presenter = std::move(presenter);
    m_Localization = std::move(localization);
    m_Rewards = std::move(rewards);
}

Ads::RewardedVideoLocation CoreItemQuitDialogBehaviour::LocationOf(std::string_view category) {
    if (category == ItemsDefinition::ItemsCategory::Job) {
        return Ads::RewardedVideoLocation::JobQuit;
    }
    if (category == ItemsDefinition::ItemsCategory::Education) {
        return Ads::RewardedVideoLocation::EducationQuit;
    }
    // QuitRewards::Grant refuses None, so confirming for an item of another category leaves the
    // panel open.
    return Ads::RewardedVideoLocation::None;
}

void CoreItemQuitDialogBehaviour::SetItem(const ItemPtr& item) {
    DebugUtils::Assert::IsNotNull(item);
    if (!item) {
        return;
    }
    // Stored ahead of the label checks, so a panel without labels can still confirm.
    m_Request = {LocationOf(item->Category()), item->Name()};
    if (m_ConfirmLabel) {
        m_ConfirmLabel->SetText(QuitTexts::Text(m_Localization.get(), QuitTexts::LabelKey(item->Category())));
    }
    if (m_MessageLabel) {
        m_MessageLabel->SetText(
            QuitTexts::Text(m_Localization.get(), QuitTexts::MessageKey(item->Category())));
    }
}

void CoreItemQuitDialogBehaviour::Confirm() {
    // Without rewards the && gives false before Grant is reached, which counts as not granted.
    OnCompleted(m_Rewards && m_Rewards->Grant(m_Request));
}

void CoreItemQuitDialogBehaviour::OnCompleted(bool success) {
    if (success && m_Presenter) {
        m_Presenter->Close();
    }
}

}  // namespace ItemsView
