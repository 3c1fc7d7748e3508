/*
 * Runs the body of a speed dialog from its message to its closing. Start fills in the text and
 * tells the video button which location it serves, then hands over to the observer base. From
 * there UpdateView compares the manager's speed with the dialog's own and either closes the dialog
 * or refreshes the limited offer.
 */
#include "ui/speedup/SpeedUpTimeDialogBehaviour.h"

#include <utility>

#include "engine/GameObject.h"
#include "util/localization/LocalizedTextExtension.h"
#include "util/text/FormatArg.h"

namespace GameView {

void SpeedUpTimeDialogBehaviour::Init(di::Optional<SpeedUpManager> manager,
                                      di::Optional<IDialogPresenter> presenter,
                                      di::Optional<LocalizationUtils::Localization> localization,
                                      di::Optional<IDelegate> delegate,
                                      std::shared_ptr<ProjectUtils::IUpdateDispatcher> dispatcher) {
    m_SpeedUpManager = std::move(manager);
    m_DialogPresenter = std::move(presenter);
    m_Localization = std::move(localization);
    m_Delegate = std::move(delegate);
    m_Dispatcher = std::move(dispatcher);
}

Ads::RewardedVideoLocation SpeedUpTimeDialogBehaviour::GetVideoLocation() const {
    switch (m_Speed) {
        case GameSpeed::Zero:
            return Ads::RewardedVideoLocation::TimeStop;
        case GameSpeed::First:
            return Ads::RewardedVideoLocation::TimeSpeedUp;
        // Normal speed ends here, as it has no video of its own.
        default:
            return Ads::RewardedVideoLocation::None;
    }
}

void SpeedUpTimeDialogBehaviour::Start() {
    if (m_MessageLabel && m_Localization && m_Delegate) {
        const TextUtils::FormatArg args[] = {
            TextUtils::FormatArg(m_Delegate->GetLimitedUseDuration(m_Speed))};
        m_MessageLabel->SetText(
            LocalizationUtils::LocalizedTextExtension::Format(*m_Localization, m_MessageFormat, args));
    }
    // The template creates the button with None, because one builder serves several speeds. Zero
    // turns it into TimeStop, First into TimeSpeedUp.
    if (m_RewardedVideo) {
        m_RewardedVideo->SetLocation(GetVideoLocation());
    }
    ObserverBehaviour::Start();
}

void SpeedUpTimeDialogBehaviour::UpdateView(bool) {
    // Both are needed: the manager knows the current speed, the delegate what may be offered.
    if (!m_SpeedUpManager || !m_Delegate) {
        return;
    }
    if (m_Delegate->HasUnlimitedUse()) {
        m_SpeedUpManager->SetSpeedPermanently(m_Speed);
    }
    if (m_SpeedUpManager->GetCurrentSpeed() == m_Speed) {
        Close();
    } else if (m_LimitedUsePanel) {
        // Asked again on each update, so the offer can appear or vanish while the dialog is open.
        m_LimitedUsePanel->SetActive(m_Delegate->IsLimitedUseAvailable(m_Speed));
    }
}

void SpeedUpTimeDialogBehaviour::Close() {
    // Once: a later post while it hides would close whatever shows next.
    if (!m_Closing && m_DialogPresenter) {
        m_Closing = true;
        m_DialogPresenter->Close();
    }
}

void SpeedUpTimeDialogBehaviour::Activate() {
    // A taken speed shows up as the current one in UpdateView, which then closes the dialog.
    if (m_SpeedUpManager) {
        m_SpeedUpManager->SetSpeed(m_Speed);
    }
}

}  // namespace GameView
