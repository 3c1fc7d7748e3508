/*
 * Carries an offer to an opened dialog, at once or by way of a task queue. An activated offer goes
 * to the performer, which wraps it in a dialog task; when the queue starts that task, the manager
 * looks up a dialog name, opens the panel and hands it the offer. The location task goes to the
 * manager directly, with the offer its trigger has just started.
 */
#include "store/offers/view/OfferDialogs.h"

#include "store/offers/view/OfferViews.h"
#include "values/Assert.h"

namespace OffersSystem {

OfferDialogManager::OfferDialogManager(std::shared_ptr<GameView::DialogManager> dialogs,
                                       std::string defaultDialogName)
    : m_Dialogs(std::move(dialogs)), m_DefaultDialogName(std::move(defaultDialogName)) {
    DebugUtils::Assert::IsNotNull(m_Dialogs);
}

void OfferDialogManager::SetDialogName(const std::string& offerName, std::string dialogName) {
    m_DialogNames[offerName] = std::move(dialogName);
}

const std::string& OfferDialogManager::GetDialogName(const Offer& offer) const {
    // Offers and groups share one map, so an entry set for "Kits" serves an offer of that name as
    // well as the group.
    if (const auto byName = m_DialogNames.find(offer.Name()); byName != m_DialogNames.end()) {
        return byName->second;
    }
    if (!offer.Group().empty()) {
        if (const auto byGroup = m_DialogNames.find(offer.Group()); byGroup != m_DialogNames.end()) {
            return byGroup->second;
        }
    }
    return m_DefaultDialogName;
}

engine::GameObject* OfferDialogManager::Open(const OfferPtr& offer) {
    return offer ? Open(GetDialogName(*offer), offer) : nullptr;
}

engine::GameObject* OfferDialogManager::Open(std::string_view dialogName, const OfferPtr& offer) {
    engine::GameObject* panel = m_Dialogs->Open(dialogName);
    if (panel) {
        OfferComponents::SetItem(*panel, offer);
    }
    return panel;
}

bool OfferDialogTask::IsReady(std::string_view location) {
    // A null launcher counts as no animation running.
    if (m_Animations && m_Animations->IsAnimating()) {
        return false;
    }
    return location == GameTasks::TasksLocation::MainOnCloseDialog ||
           location == GameTasks::TasksLocation::MainOnEnter;
}

void OfferDialogTask::Start(std::string_view) {
    // Tested here because an offer can end between being queued and being started.
    if (m_Offer && m_Offer->IsActive()) {
        m_Dialogs->Open(m_Offer);
    }
}

void OfferDialogPerformer::OnActivated(const Offer& offer) {
    if (!offer.ShowNotificationOnMain) {
        return;
    }
    const std::shared_ptr<GameTasks::TasksQueue> queue = m_Queue ? m_Queue() : nullptr;
    // The callback gives only a reference, while the waiting task needs shared ownership, so the
    // offer is fetched again by name.
    OfferPtr shown = m_Offers ? m_Offers->GetOffer(offer.Name()) : nullptr;
    if (!queue || !shown) {
        return;
    }
    queue->AddTask(std::make_shared<OfferDialogTask>(m_Dialogs, m_Animations, std::move(shown)));
}

void LocationOffersTriggerTask::Start(std::string_view location) {
    if (OfferPtr offer = m_Trigger->Start(location)) {
        // Naming the dialog bypasses GetDialogName, so names set for this offer or its group have
        // no effect here.
        m_Dialogs->Open(OfferDialogManager::DefaultDialogName, offer);
    }
}

}  // namespace OffersSystem
