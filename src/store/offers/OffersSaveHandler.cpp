/*
 * Turns the running offers, the history and the show counts into one plain record and back.
 * Loading first resets the history and ends what runs, then sets the counts, resumes the offers
 * through the activator and refills the history. A record that is absent or fails the soundness
 * check takes the same path with default values.
 */
#include "store/offers/OffersSaveHandler.h"

#include <algorithm>
#include <chrono>

#include "engine/Log.h"
#include "util/time/StoredTime.h"

namespace OffersSystem {

State SaveHandler::GetState() const {
    State state;
    state.StartDay = m_History->StartPoint.Day;
    state.StartSession = m_History->StartPoint.Session;
    const std::vector<OfferPtr> active = m_Offers->GetActiveOffers();
    for (const OfferPtr& offer : active) {
        // Whole seconds, rounded down, so a resumed offer can end up to a second earlier but not
        // later.
        const auto end = std::chrono::floor<std::chrono::seconds>(offer->GetDeactivationTime());
        state.ActiveOffers.push_back(
            {offer->Name(), offer->GetContentName().value_or(std::string()), end.time_since_epoch().count()});
    }
    for (const auto& [name, point] : m_History->Entries()) {
        state.ActivatedOffers.push_back({name, point.Day, point.Session});
    }
    // A name that is both running and in the history is written twice with the same count, so the
    // map keeps one entry.
    for (const OfferPtr& offer : active) {
        state.OffersShowCount[offer->Name()] = m_Offers->GetShowCount(offer->Name());
    }
    for (const auto& [name, point] : m_History->Entries()) {
        state.OffersShowCount[name] = m_Offers->GetShowCount(name);
    }
    return state;
}

bool SaveHandler::IsSound(const State& state) {
    const bool timesHold =
        std::all_of(state.ActiveOffers.begin(), state.ActiveOffers.end(), [](const OfferEntry& entry) {
            return entry.DeactivationTimeStamp >= ProjectUtils::EarliestStoredTimeStamp &&
                   entry.DeactivationTimeStamp <= ProjectUtils::LatestStoredTimeStamp;
        });
    const bool countsHold = std::all_of(state.OffersShowCount.begin(), state.OffersShowCount.end(),
                                        [](const auto& count) { return count.second >= 0; });
    return timesHold && countsHold;
}

void SaveHandler::SetState(const std::optional<State>& loaded) {
    State state;
    if (loaded && IsSound(*loaded)) {
        state = *loaded;
    } else if (loaded) {
        engine::Log::Warning(
            "[Offers] the saved offers hold a time or count out of range; they start afresh");
    }
    // The point takes the session first, while the record lists the day first: StartDay 3 and
    // StartSession 4 become {4, 3}.
    m_History->Reset({state.StartSession, state.StartDay});
    // Must come before the Resume calls, or it would end the offers they bring back.
    m_Offers->DeactivateAll();
    for (const auto& [name, count] : state.OffersShowCount) {
        m_Offers->SetShowCount(name, count);
    }
    for (const OfferEntry& entry : state.ActiveOffers) {
        m_Activator->Resume(entry.Name, entry.ContentName,
                            ProjectUtils::StoredServerTime(entry.DeactivationTimeStamp));
    }
    for (const OfferHistoryEntry& entry : state.ActivatedOffers) {
        m_History->MarkAsActivated(entry.Name, {entry.ActivationSession, entry.ActivationDay});
    }
}

void SaveHandler::Restart(const SaveSystem::RestartSettings& /*settings*/) {
    m_Offers->DeactivateAll();
    m_History->Reset(GamePoint::Unknown());
}

}  // namespace OffersSystem
