/*
 * Keeps the record of what was activated in this game and supplies the points in time it is
 * stamped with. GamePointInfo joins the session count with the retention day into a GamePoint;
 * OffersHistory stores one such point per name. Offer conditions query the history by name, and
 * OffersHistoryController writes to it on every activation.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "di/Deps.h"
#include "frame/session/SessionsStatistics.h"
#include "store/offers/Offer.h"
#include "util/time/RetentionInfo.h"

namespace OffersSystem {

// A moment of the player's life with the game: the session count and the retention day.
struct GamePoint {
    std::int32_t Session = 0;
    std::int32_t Day = 0;

    // A default-made point is {0, 0} and counts as valid, so a missing point has to be written as
    // Unknown().
    static constexpr GamePoint Unknown() { return {-1, -1}; }
    bool IsValid() const { return Session >= 0 && Day >= 0; }
    friend bool operator==(const GamePoint&, const GamePoint&) = default;
};

// The current game point; the day is -1 until the retention info is synchronised.
class GamePointInfo {
public:
    using Inject = di::Deps<ProjectUtils::SessionsStatistics, ProjectUtils::RetentionInfo>;
    GamePointInfo(std::shared_ptr<const ProjectUtils::SessionsStatistics> sessions,
                  std::shared_ptr<const ProjectUtils::RetentionInfo> retention)
        : m_Sessions(std::move(sessions)), m_Retention(std::move(retention)) {}

    bool IsSynced() const { return m_Retention->IsSynced(); }
    std::int32_t GetRetentionDay() const {
        // The day is capped before the cast, because a larger unsigned value could turn negative
        // and read as not synchronised: 3000000000 becomes 2147483647.
        return IsSynced() ? static_cast<std::int32_t>(std::min<std::uint32_t>(
                                m_Retention->GetRetentionDay(),
                                static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max())))
                          : -1;
    }
    // Before the sync only the day is missing: session 12 gives {12, -1}, which IsValid rejects.
    GamePoint GetCurrentPoint() const { return {m_Sessions->SessionsCount(), GetRetentionDay()}; }

private:
    std::shared_ptr<const ProjectUtils::SessionsStatistics> m_Sessions;
    std::shared_ptr<const ProjectUtils::RetentionInfo> m_Retention;
};

// Which offers, groups and contents this game activated, and when; emptied at every new game.
class OffersHistory {
public:
    // Tells only that an entry exists; its point may still be invalid.
    bool WasActivated(std::string_view name) const { return Find(name) != m_Entries.end(); }
    // Under the offer's name, its group and its content's name where that differs.
    void MarkAsActivated(const Offer& offer, GamePoint point) {
        // Offers, groups and contents share one set of names. A StarterKit in group BestOffers
        // whose content is also called StarterKit leaves two entries, StarterKit and BestOffers.
        MarkAsActivated(offer.Name(), point);
        if (!offer.Group().empty()) {
            MarkAsActivated(offer.Group(), point);
        }
        if (offer.GetContent() && offer.GetContent()->Name() != offer.Name()) {
            MarkAsActivated(offer.GetContent()->Name(), point);
        }
    }
    void MarkAsActivated(const std::string& name, GamePoint point) {
        const auto found = Find(name);
        if (found != m_Entries.end()) {
            // A repeated activation overwrites the point and keeps the entry's place, so only the
            // latest one is known.
            found->second = point;
        } else {
            m_Entries.emplace_back(name, point);
        }
    }
    GamePoint GetActivationPoint(std::string_view name) const {
        const auto found = Find(name);
        return found != m_Entries.end() ? found->second : GamePoint::Unknown();
    }
    void Reset(GamePoint currentPoint) {
        // The point is taken as given, even with day -1; OffersHistoryController replaces such a
        // start once the day is known.
        StartPoint = currentPoint;
        m_Entries.clear();
    }
    // In the order names were first added.
    const std::vector<std::pair<std::string, GamePoint>>& Entries() const { return m_Entries; }

    GamePoint StartPoint;

private:
    using EntryList = std::vector<std::pair<std::string, GamePoint>>;
    // A linear search, which lets the vector keep the order of insertion. Adding an entry may
    // invalidate the iterator it returns.
    EntryList::const_iterator Find(std::string_view name) const {
        return std::find_if(m_Entries.begin(), m_Entries.end(),
                            [name](const auto& entry) { return entry.first == name; });
    }
    EntryList::iterator Find(std::string_view name) {
        return std::find_if(m_Entries.begin(), m_Entries.end(),
                            [name](const auto& entry) { return entry.first == name; });
    }

    EntryList m_Entries;
};

}  // namespace OffersSystem
