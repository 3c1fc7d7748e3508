/*
 * Points the welfare dialog's offers at health or happiness, whichever is lower when the component
 * is enabled. OnEnable takes that choice from TargetsHealth and applies it to the button parts
 * that are set, so Init and the pointers must be in place before it runs.
 */
#include "ui/alerts/welfare/WelfareAlertButtonsBehaviour.h"

#include "core/items/ItemsCategory.h"
#include "core/items/ItemsNames.h"
#include "core/speedup/ads/RewardedVideoLocation.h"

namespace GameView {

void WelfareAlertButtonsBehaviour::Init(di::Optional<LocalizationUtils::Localization> localization,
                                        di::Optional<GameCore::WelfareGroup> welfareGroup,
                                        di::Optional<DialogManager> dialogManager) {
    m_Localization = std::move(localization);
    m_WelfareGroup = std::move(welfareGroup);
    m_DialogManager = std::move(dialogManager);
}

// The comparison is strict: 30 against 40 picks health, while 40 against 40, or no group at all,
// picks happiness.
bool WelfareAlertButtonsBehaviour::TargetsHealth() const {
    return m_WelfareGroup && m_WelfareGroup->Health()->Value() < m_WelfareGroup->Happiness()->Value();
}

std::string WelfareAlertButtonsBehaviour::Translate(std::string_view key) const {
    return m_Localization ? m_Localization->Translate(key).value_or(std::string()) : std::string();
}

void WelfareAlertButtonsBehaviour::OnEnable() {
    const bool health = TargetsHealth();
    if (m_VideoLaunchBehaviour) {
        DialogPresenterBehaviour* presenter = m_PresenterBehaviour;
        // The handler captures the presenter rather than this, and closes the dialog only after a
        // granted reward. A video that ends without one leaves the dialog open.
        m_VideoLaunchBehaviour->SetCompletionHandler([presenter](bool granted) {
            if (granted && presenter) {
                presenter->Close();
            }
        });
    }
    if (m_VideoComponent) {
        m_VideoComponent->SetLocation(health ? Ads::RewardedVideoLocation::Health
                                             : Ads::RewardedVideoLocation::Happiness);
        m_VideoComponent->SetItemName(ItemsDefinition::ItemsNames::Video(
            health ? ItemsDefinition::ItemsCategory::Health : ItemsDefinition::ItemsCategory::Happiness));
    }
    if (m_InfiniteButton) {
        // One listener, however often the dialog is enabled, so a tap opens the offer once.
        std::shared_ptr<DialogManager> manager = m_DialogManager;
        const std::string_view dialog = health ? EndlessHealthDialog : EndlessHappinessDialog;
        // Assigning the new subscription releases the one from an earlier enabling, which may have
        // named the other dialog.
        m_InfiniteListener = m_InfiniteButton->OnClick.Subscribe([manager, dialog] {
            if (manager) {
                manager->Open(dialog);
            }
        });
    }
    // The kind is translated first and then inserted into the translated format. Without
    // localization this caption is left as it was, whereas the endless offer's caption below
    // becomes empty.
    if (m_MixedButtonBehaviour && m_Localization) {
        const std::string kind = Translate(health ? "GUI/Health" : "GUI/Happiness");
        m_MixedButtonBehaviour->SetText(
            m_Localization->Format("Formats/WelfareAlert", {kind}).value_or(std::string()));
    }
    if (m_InfiniteText) {
        m_InfiniteText->SetText(Translate(health ? "GUI/InfHealth" : "GUI/InfHappiness"));
    }
}

void WelfareAlertButtonsBehaviour::OnDestroy() {
    m_InfiniteListener.Reset();
}

}  // namespace GameView
