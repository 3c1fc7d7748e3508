/*
 * Maps game events to offer names and asks the activator to start the matches. Each trigger has
 * Add methods that fill its table and a Check or Start method that searches it when the event
 * comes. The tables differ with the question asked: exact keys for ad counts and bonus days,
 * ordered thresholds for years left, plain lists where several offers may match. Triggers do not
 * record what they started, so a condition that stays true asks again at the next check, and the
 * activator has to turn down repeats.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "di/Deps.h"
#include "store/offers/OfferActivator.h"
#include "store/offers/OffersHistory.h"

namespace OffersSystem {

// The triggers turn game events into activation requests; the activator alone decides. Their
// tables are filled once by the offer table.

// Keyed -count for the count-th interstitial of a game, +count for the count-th rewarded video.
class AdsOfferTrigger {
public:
    using Inject = di::Deps<OfferActivator>;
    explicit AdsOfferTrigger(std::shared_ptr<OfferActivator> activator) : m_Activator(std::move(activator)) {}

    // Widened to a signed 64-bit value before negation, because negating the unsigned count would
    // wrap. The third interstitial gives -3 and the third rewarded video 3, so one map holds both;
    // zero is the one count where the two keys coincide.
    static std::int64_t GetInterstitialKey(std::uint32_t adsCount) {
        return -static_cast<std::int64_t>(adsCount);
    }
    static std::int64_t GetRewardedVideoKey(std::uint32_t adsCount) {
        return static_cast<std::int64_t>(adsCount);
    }
    // One offer per count: adding the same count again replaces the earlier name.
    void AddInterstitialTrigger(std::uint32_t adsCount, std::string offerName) {
        m_Offers[GetInterstitialKey(adsCount)] = std::move(offerName);
    }
    void AddRewardedVideoTrigger(std::uint32_t adsCount, std::string offerName) {
        m_Offers[GetRewardedVideoKey(adsCount)] = std::move(offerName);
    }
    void Check(std::int64_t key) {
        // An exact match, not a threshold: a count that is skipped is not made up for later.
        const auto found = m_Offers.find(key);
        if (found != m_Offers.end()) {
            m_Activator->ActivateIfAvailable(found->second);
        }
    }
    void CheckForInterstitial(std::uint32_t count) { Check(GetInterstitialKey(count)); }
    void CheckForRewardedVideo(std::uint32_t count) { Check(GetRewardedVideoKey(count)); }

private:
    std::shared_ptr<OfferActivator> m_Activator;
    std::map<std::int64_t, std::string> m_Offers;
};

// Item names (jobs taken, businesses and cars bought, rocket quests, tutorial stages, purchases).
class ItemActivationOfferTrigger {
public:
    using Inject = di::Deps<OfferActivator>;
    explicit ItemActivationOfferTrigger(std::shared_ptr<OfferActivator> activator)
        : m_Activator(std::move(activator)) {}

    // The pair list keeps the order of adding and lets one item lead to several offers; the set
    // must receive the same name, or Check would turn the item away before reaching the list.
    void AddTrigger(const std::string& itemName, const std::string& offerName) {
        m_Triggers.emplace_back(itemName, offerName);
        m_Items.insert(itemName);
    }
    void Check(std::string_view itemName) {
        // Item events are frequent and few names have offers, so the set rejects the rest without
        // walking the list.
        if (m_Items.find(itemName) == m_Items.end()) {
            return;
        }
        // Goes on after a match, so every offer tied to the item is tried, in the order added.
        // When two would show the same content, the earlier one gets it.
        for (const auto& [item, offer] : m_Triggers) {
            if (item == itemName) {
                m_Activator->ActivateIfAvailable(offer);
            }
        }
    }

private:
    std::shared_ptr<OfferActivator> m_Activator;
    std::vector<std::pair<std::string, std::string>> m_Triggers;
    std::set<std::string, std::less<>> m_Items;
};

// Years left falling to a threshold or below it.
class LifeTimeOfferTrigger {
public:
    using Inject = di::Deps<OfferActivator>;
    explicit LifeTimeOfferTrigger(std::shared_ptr<OfferActivator> activator)
        : m_Activator(std::move(activator)) {}

    void AddTrigger(std::uint32_t yearsLeft, std::string offerName) {
        // Negated keys sort the largest threshold first, which lets Find use upper_bound.
        // Thresholds 10 and 5 are stored as -10, -5.
        m_Offers[-static_cast<std::int64_t>(yearsLeft)] = std::move(offerName);
    }
    void Check(std::uint32_t prevYearsLeft, std::uint32_t yearsLeft) {
        // Fires on entering a new band, not while staying in one. With thresholds 10 and 5, going
        // from 12 to 9 starts the offer of 10, and 9 to 8 finds the same offer and does nothing. A
        // jump from 12 to 4 asks for the offer of 5 alone.
        const std::optional<std::string> now = Find(yearsLeft);
        if (now && now != Find(prevYearsLeft)) {
            m_Activator->ActivateIfAvailable(*now);
        }
    }

private:
    // The offer of the smallest threshold not below the years left.
    std::optional<std::string> Find(std::uint32_t yearsLeft) const {
        // For 9 years and keys -10, -5 this lands on -5, and the entry before it, -10, is the
        // threshold wanted.
        const auto above = m_Offers.upper_bound(-static_cast<std::int64_t>(yearsLeft));
        // The years left are still above the largest threshold, or the table is empty; stepping
        // back from begin() would be undefined.
        if (above == m_Offers.begin()) {
            return std::nullopt;
        }
        return std::prev(above)->second;
    }

    std::shared_ptr<OfferActivator> m_Activator;
    std::map<std::int64_t, std::string> m_Offers;
};

// Offers shown when the main screen reports a location: the first available one of its list.
class LocationOffersTrigger {
public:
    using Inject = di::Deps<OfferActivator>;
    explicit LocationOffersTrigger(std::shared_ptr<OfferActivator> activator)
        : m_Activator(std::move(activator)) {}

    void Add(const std::string& location, OfferPtr offer) { m_Offers[location].push_back(std::move(offer)); }
    // True means an offer's own conditions hold, not that Start will succeed: the activator also
    // looks at the clock, the content and the other running offers.
    bool IsReady(std::string_view location) const {
        return GetFirstAvailableOfferInLocation(location) != nullptr;
    }
    // The offer when it runs afterwards. Only the first available one is tried, so one whose content
    // cannot be shown holds back the later ones.
    OfferPtr Start(std::string_view location) {
        OfferPtr offer = GetFirstAvailableOfferInLocation(location);
        if (!offer) {
            return nullptr;
        }
        m_Activator->ActivateIfAvailable(offer);
        // The activator reports no result, so success is read from the offer itself.
        return offer->IsActive() ? offer : nullptr;
    }
    OfferPtr GetFirstAvailableOfferInLocation(std::string_view location) const {
        const auto found = m_Offers.find(location);
        if (found == m_Offers.end()) {
            return nullptr;
        }
        for (const OfferPtr& offer : found->second) {
            // An offer already running is passed over, so a second call for the same location can
            // move on to the next one in the list.
            if (!offer->IsActive() && offer->IsActivationAvailable()) {
                return offer;
            }
        }
        return nullptr;
    }

private:
    std::shared_ptr<OfferActivator> m_Activator;
    std::map<std::string, std::vector<OfferPtr>, std::less<>> m_Offers;
};

// A list of names tried together: at a new game and at every clock sync, or at a month start.
class OfferNamesTrigger {
public:
    explicit OfferNamesTrigger(std::shared_ptr<OfferActivator> activator)
        : m_Activator(std::move(activator)) {}

    void Check() {
        // Names are tried one after another, so an earlier offer can take content that a later one
        // would have shown.
        for (const std::string& name : m_Names) {
            m_Activator->ActivateIfAvailable(name);
        }
    }

protected:
    void AddName(const std::string& offerName) {
        // A repeated name is dropped and keeps its first place in the order.
        if (std::find(m_Names.begin(), m_Names.end(), offerName) == m_Names.end()) {
            m_Names.push_back(offerName);
        }
    }

private:
    std::shared_ptr<OfferActivator> m_Activator;
    std::vector<std::string> m_Names;
};

// A type of its own, like NextMonthOfferTrigger below, so that the two lists stay apart and a
// listener picks its list by the type it names in Inject.
class RestartGameOffersTrigger final : public OfferNamesTrigger {
public:
    using Inject = di::Deps<OfferActivator>;
    using OfferNamesTrigger::OfferNamesTrigger;
    void Add(const std::string& offerName) { AddName(offerName); }
};

class NextMonthOfferTrigger final : public OfferNamesTrigger {
public:
    using Inject = di::Deps<OfferActivator>;
    using OfferNamesTrigger::OfferNamesTrigger;
    void AddTrigger(const std::string& offerName) { AddName(offerName); }
};

// By the 0-based index of the daily bonus collected.
class DailyBonusOfferTrigger {
public:
    using Inject = di::Deps<OfferActivator>;
    explicit DailyBonusOfferTrigger(std::shared_ptr<OfferActivator> activator)
        : m_Activator(std::move(activator)) {}

    void AddTrigger(std::uint32_t dailyBonusDay, std::string offerName) {
        if (m_Offers.size() <= dailyBonusDay) {
            // Days without an offer become empty strings: adding day 6 to an empty table makes
            // seven entries, of which 0 to 5 are blank. The cast comes before the addition so that
            // the largest day does not wrap to zero where size_t is wider.
            m_Offers.resize(std::size_t{dailyBonusDay} + 1);
        }
        m_Offers[dailyBonusDay] = std::move(offerName);
    }
    void Check(std::uint32_t dailyBonusDay) {
        // Covers both a day past the end of the table and a gap inside it.
        if (dailyBonusDay < m_Offers.size() && !m_Offers[dailyBonusDay].empty()) {
            m_Activator->ActivateIfAvailable(m_Offers[dailyBonusDay]);
        }
    }

private:
    std::shared_ptr<OfferActivator> m_Activator;
    std::vector<std::string> m_Offers;
};

// Sessions or days since the history's start, or since another offer's activation.
class RetentionOfferTrigger {
public:
    // The Add methods set one of the two counts and leave the other at zero, which is how Holds
    // knows which one to compare.
    struct Entry {
        std::string OfferName;
        // When empty, counting begins at the history's start point.
        std::optional<std::string> PrevOfferName;
        std::int32_t Sessions = 0;
        std::int32_t Days = 0;
    };

    using Inject = di::Deps<OfferActivator, OffersHistory>;
    RetentionOfferTrigger(std::shared_ptr<OfferActivator> activator,
                          std::shared_ptr<const OffersHistory> history)
        : m_Activator(std::move(activator)), m_History(std::move(history)) {}

    void AddSessionsTrigger(std::string offerName, std::int32_t sessionsCount) {
        m_Entries.push_back({std::move(offerName), std::nullopt, sessionsCount, 0});
    }
    void AddDaysTrigger(std::string offerName, std::int32_t daysCount) {
        m_Entries.push_back({std::move(offerName), std::nullopt, 0, daysCount});
    }
    void AddSessionsTrigger(std::string offerName, std::string sinceOffer, std::int32_t sessionsCount) {
        m_Entries.push_back({std::move(offerName), std::move(sinceOffer), sessionsCount, 0});
    }
    void AddDaysTrigger(std::string offerName, std::string sinceOffer, std::int32_t daysCount) {
        m_Entries.push_back({std::move(offerName), std::move(sinceOffer), 0, daysCount});
    }
    void Check(GamePoint point) {
        for (const Entry& entry : m_Entries) {
            // Stays true once the distance is reached, so an entry is tried at every later check,
            // not just on the exact day or session.
            if (Holds(entry, point)) {
                m_Activator->ActivateIfAvailable(entry.OfferName);
            }
        }
    }

private:
    bool Holds(const Entry& entry, GamePoint point) const {
        // Looked up afresh at each check, so a changed activation point of the earlier offer moves
        // the start.
        const GamePoint start =
            entry.PrevOfferName ? m_History->GetActivationPoint(*entry.PrevOfferName) : m_History->StartPoint;
        // Days take precedence when set. A negative start day means there is nothing to count
        // from, and the entry does not hold. With a start on day 3 and Days 2, day 5 holds and day
        // 4 does not; the 64-bit difference cannot overflow.
        if (entry.Days > 0) {
            return start.Day >= 0 && std::int64_t{point.Day} - start.Day >= entry.Days;
        }
        // The positive test also keeps an entry with neither count from holding at once.
        return entry.Sessions > 0 && start.Session >= 0 &&
               std::int64_t{point.Session} - start.Session >= entry.Sessions;
    }

    std::shared_ptr<OfferActivator> m_Activator;
    std::shared_ptr<const OffersHistory> m_History;
    std::vector<Entry> m_Entries;
};

// After a pause at least as long as an entry's.
class PauseOfferTrigger {
public:
    using Inject = di::Deps<OfferActivator>;
    explicit PauseOfferTrigger(std::shared_ptr<OfferActivator> activator)
        : m_Activator(std::move(activator)) {}

    void AddTrigger(std::string offerName, TimeSpan pauseDuration) {
        m_Entries.emplace_back(std::move(offerName), pauseDuration);
    }
    void Check(TimeSpan pauseDuration) {
        // A long pause satisfies the shorter entries too: 30 hours tries entries of both 1 and 24
        // hours, in the order added rather than longest first.
        for (const auto& [name, duration] : m_Entries) {
            if (duration <= pauseDuration) {
                m_Activator->ActivateIfAvailable(name);
            }
        }
    }

private:
    std::shared_ptr<OfferActivator> m_Activator;
    std::vector<std::pair<std::string, TimeSpan>> m_Entries;
};

}  // namespace OffersSystem
