#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "frame/save/SaveRecord.h"

namespace OffersSystem {

struct OfferEntry {
    std::string Name;
    std::string ContentName;
    // The end in whole Unix seconds.
    std::int64_t DeactivationTimeStamp = 0;
};

SAVE_RECORD(OfferEntry, Name, ContentName, DeactivationTimeStamp)

struct OfferHistoryEntry {
    std::string Name;
    std::int32_t ActivationDay = -1;
    std::int32_t ActivationSession = -1;
};

SAVE_RECORD(OfferHistoryEntry, Name, ActivationDay, ActivationSession)

// The record "Offers": the running offers, this game's history with its start, and the show counts
// of the running offers and of the history's names.
struct State {
    std::int32_t StartDay = -1;
    std::int32_t StartSession = -1;
    std::vector<OfferEntry> ActiveOffers;
    std::vector<OfferHistoryEntry> ActivatedOffers;
    std::map<std::string, std::int32_t> OffersShowCount;
};

SAVE_RECORD(State, StartDay, StartSession, ActiveOffers, ActivatedOffers, OffersShowCount)

}  // namespace OffersSystem
