#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "store/offers/Offer.h"

namespace OffersSystem {

// Every offer of the table by name, in the order names were first added, and how often each was
// shown. Show counts live for the process; the save keeps only those it needs.
class OffersList {
public:
    // An offer under a name already added replaces the earlier one in its place.
    void AddOffer(OfferPtr offer);
    // Null when unknown.
    OfferPtr GetOffer(std::string_view name) const;

    bool HasActiveOffers() const;
    bool HasActiveOffersInGroup(std::string_view group) const;
    bool HasActiveOfferWith(std::string_view contentName) const;
    std::vector<OfferPtr> GetActiveOffers() const;
    std::vector<OfferPtr> GetActiveOffersInGroup(std::string_view group) const;
    const std::vector<OfferPtr>& GetAllOffers() const { return m_Offers; }
    // The shortest time left above zero, or zero while nothing runs.
    TimeSpan GetMinActivationRemainDuration() const;
    void DeactivateAll();

    void IncreaseShowCount(const std::string& name);
    void SetShowCount(const std::string& name, std::int32_t count) { m_ShowCounts[name] = count; }
    std::int32_t GetShowCount(std::string_view name) const;
    // Whatever the count.
    bool HasShowedOfferWithName(std::string_view name) const {
        return m_ShowCounts.find(name) != m_ShowCounts.end();
    }

private:
    std::vector<OfferPtr> m_Offers;
    std::map<std::string, std::int32_t, std::less<>> m_ShowCounts;
};

}  // namespace OffersSystem
