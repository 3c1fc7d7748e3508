/*
 * Runs the start panel: SetItem keeps the item and writes its wait into the message, then one of
 * two paths ends the dialog. StartCooldown begins the wait, while OnLaunchCompleted activates the
 * item without starting one. Both need an item set first.
 */
#include "ui/items/cooldown/dialogs/CoreItemCooldownStartDialogBehaviour.h"

#include <utility>

#include "util/text/FormatArg.h"
#include "values/Duration.h"

namespace ItemsCooldownView {

void CoreItemCooldownStartDialogBehaviour::Init(
    std::shared_ptr<ItemsCooldown::CooldownController> cooldown,
    std::shared_ptr<ItemsCooldown::IDurationInfo> durationInfo,
    std::shared_ptr<ItemsView::IActivator> activator, std::shared_ptr<GameView::IDialogPresenter> presenter,
    std::shared_ptr<LocalizationUtils::Localization> localization) {
    m_Cooldown = std::move(cooldown);
    m_DurationInfo = std::move(durationInfo);
    m_Activator = std::move(activator);
    m_DialogPresenter = std::move(presenter);
    m_Localization = std::move(localization);
}

void CoreItemCooldownStartDialogBehaviour::SetItem(ItemsView::ItemPtr item) {
    // Stored before the checks, so the start button works even when the message cannot be written.
    m_Item = std::move(item);
    if (!m_Item || !m_Label || !m_Localization || !m_DurationInfo) {
        return;
    }
    // A second of the wait is a day of the game.
    const auto days = ProjectUtils::Duration::Days(m_DurationInfo->GetCooldownDuration(m_Item->Name()));
    m_Label->SetText(m_Localization->Format(m_Format.m_LocalizationPattern, {TextUtils::FormatArg(days)})
                         .value_or(m_Format.m_LocalizationPattern));
}

void CoreItemCooldownStartDialogBehaviour::StartCooldown() {
    // Without an item the dialog stays open.
    if (!m_Item) {
        return;
    }
    if (m_Cooldown && m_DurationInfo) {
        // The duration is asked for again here, not taken from the message, so starting does not
        // depend on the text having been shown.
        m_Cooldown->Start(m_Item->Name(), m_DurationInfo->GetCooldownDuration(m_Item->Name()));
    }
    // Reached even when the controller or the duration info is missing and nothing was started.
    if (m_DialogPresenter) {
        m_DialogPresenter->Close();
    }
}

void CoreItemCooldownStartDialogBehaviour::OnLaunchCompleted(bool rewarded) {
    if (!rewarded || !m_Item) {
        return;
    }
    if (m_Activator) {
        m_Activator->Activate(m_Item);
    }
    if (m_DialogPresenter) {
        m_DialogPresenter->Close();
    }
}

}  // namespace ItemsCooldownView
