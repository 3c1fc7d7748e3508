/*
 * Implements the offers list, the choice of an offer's content and the activator that starts
 * offers. A request from a trigger passes the clock, the offer's own conditions, the content
 * choice and the check against other running offers before Start sets the timer, counts the show
 * and calls the handlers. Resuming a saved offer and forcing one skip parts of that path, but both
 * still refuse missing or bought content. Offers are kept in one vector, so searches and group
 * queries walk it in the order of adding.
 */
#include <algorithm>

#include "boosters/model/BoosterNames.h"
#include "rewards/model/BoosterReward.h"
#include "rewards/model/BundleReward.h"
#include "rewards/model/NoAdsReward.h"
#include "store/catalogue/BundleItem.h"
#include "store/offers/OfferActivator.h"
#include "store/offers/OfferContentProvider.h"
#include "store/offers/OfferContents.h"
#include "store/offers/OffersList.h"

namespace OffersSystem {

namespace {

// Recursive, so a reward inside nested bundles is found as well; a null reward counts as none.
bool IsNoAds(const RewardSystem::RewardPtr& reward) {
    if (!reward) {
        return false;
    }
    if (RewardSystem::RewardAs<RewardSystem::NoAdsReward>(*reward)) {
        return true;
    }
    if (const auto* booster = RewardSystem::RewardAs<RewardSystem::BoosterReward>(*reward)) {
        // A booster with a time or amount limit does not count, even when it is the rewarded-video
        // pass.
        return booster->IsUnlimited() && booster->Booster() == GameBoosters::BoosterNames::RewardedVideoPass;
    }
    // A row of several rewards comes as a bundle of them.
    if (const auto* bundle = RewardSystem::RewardAs<RewardSystem::BundleReward>(*reward)) {
        return std::any_of(bundle->begin(), bundle->end(), IsNoAds);
    }
    return false;
}

}  // namespace

bool StoreItemOfferContent::IsPartlyBought() const {
    const StoreItems::BundleItem* bundle = m_Item->AsBundle();
    // An item that is no bundle has no parts and so is not partly bought, even when it is bought
    // itself. A bundle with all its parts bought still answers true here.
    return bundle &&
           std::any_of(bundle->Items().begin(), bundle->Items().end(),
                       [this](const StoreItems::ItemPtr& part) { return m_Resolver->IsBought(*part); });
}

bool StoreItemOfferContent::ContainsNoAds() const {
    // The item's own reward is tested first because a bundle may carry one besides those of its
    // members.
    if (IsNoAds(m_Item->Reward())) {
        return true;
    }
    const StoreItems::BundleItem* bundle = m_Item->AsBundle();
    return bundle && std::any_of(bundle->Items().begin(), bundle->Items().end(),
                                 [](const StoreItems::ItemPtr& part) { return IsNoAds(part->Reward()); });
}

void OffersList::AddOffer(OfferPtr offer) {
    // Names are unique in the list: an offer added under a known name takes over the old one's
    // place, so the order stays as it was.
    const auto same = std::find_if(m_Offers.begin(), m_Offers.end(), [&offer](const OfferPtr& known) {
        return known->Name() == offer->Name();
    });
    if (same != m_Offers.end()) {
        *same = std::move(offer);
    } else {
        m_Offers.push_back(std::move(offer));
    }
}

OfferPtr OffersList::GetOffer(std::string_view name) const {
    const auto found = std::find_if(m_Offers.begin(), m_Offers.end(),
                                    [name](const OfferPtr& offer) { return offer->Name() == name; });
    return found != m_Offers.end() ? *found : nullptr;
}

bool OffersList::HasActiveOffers() const {
    return std::any_of(m_Offers.begin(), m_Offers.end(),
                       [](const OfferPtr& offer) { return offer->IsActive(); });
}

bool OffersList::HasActiveOffersInGroup(std::string_view group) const {
    return std::any_of(m_Offers.begin(), m_Offers.end(), [group](const OfferPtr& offer) {
        return offer->IsActive() && offer->Group() == group;
    });
}

bool OffersList::HasActiveOfferWith(std::string_view contentName) const {
    return std::any_of(m_Offers.begin(), m_Offers.end(), [contentName](const OfferPtr& offer) {
        // Content is tested for null before its name is read. The comparison is by content name,
        // so two separately built content objects for the same item count as equal.
        return offer->IsActive() && offer->GetContent() && offer->GetContent()->Name() == contentName;
    });
}

// Returns a separate vector, so a caller can deactivate offers while looping over it without
// disturbing the loop.
std::vector<OfferPtr> OffersList::GetActiveOffers() const {
    std::vector<OfferPtr> active;
    std::copy_if(m_Offers.begin(), m_Offers.end(), std::back_inserter(active),
                 [](const OfferPtr& offer) { return offer->IsActive(); });
    return active;
}

std::vector<OfferPtr> OffersList::GetActiveOffersInGroup(std::string_view group) const {
    std::vector<OfferPtr> active;
    std::copy_if(m_Offers.begin(), m_Offers.end(), std::back_inserter(active),
                 [group](const OfferPtr& offer) { return offer->IsActive() && offer->Group() == group; });
    return active;
}

TimeSpan OffersList::GetMinActivationRemainDuration() const {
    // Zero stands for nothing found yet and is also the answer when no offer has time left.
    TimeSpan shortest = TimeSpan::zero();
    for (const OfferPtr& offer : m_Offers) {
        const TimeSpan left = offer->GetActivationRemainDuration();
        // Offers with no time left are passed over, or they would win as the minimum: 0, 300 and
        // 120 give 120.
        if (left > TimeSpan::zero() && (shortest == TimeSpan::zero() || left < shortest)) {
            shortest = left;
        }
    }
    return shortest;
}

void OffersList::DeactivateAll() {
    for (const OfferPtr& offer : m_Offers) {
        offer->Deactivate();
    }
}

void OffersList::IncreaseShowCount(const std::string& name) {
    // The first show creates the entry with zero. At the largest value the count stays put, since
    // signed overflow is undefined.
    std::int32_t& count = m_ShowCounts[name];
    if (count < std::numeric_limits<std::int32_t>::max()) {
        ++count;
    }
}

std::int32_t OffersList::GetShowCount(std::string_view name) const {
    // Uses find and not operator[], so asking about an offer that was not shown adds no entry.
    const auto found = m_ShowCounts.find(name);
    return found != m_ShowCounts.end() ? found->second : 0;
}

OfferContentPtr OfferContentProvider::SelectContent(const Offer& offer) const {
    const auto configuration = m_Configurations.find(offer.Name());
    if (configuration != m_Configurations.end()) {
        std::optional<std::string> name = configuration->second.DefaultContentName;
        for (const auto& [condition, contentName] : configuration->second.ConditionalContents) {
            // Conditions are tried in the order they were set, and the first that holds replaces
            // the default name.
            if (condition(offer)) {
                name = contentName;
                break;
            }
        }
        if (name) {
            // A chosen name that gives no content falls through to the offer's own name. This
            // holds for a conditional name too: the default is not tried in its place.
            if (OfferContentPtr content = GetContent(*name)) {
                return content;
            }
        }
    }
    return GetContent(offer.Name());
}

OfferContentPtr OfferContentProvider::GetContent(const std::string& contentName) const {
    if (contentName.empty()) {
        return nullptr;
    }
    // The catalogue is asked first, so an item hides a pair set under the same name.
    if (StoreItems::ItemPtr item = m_Library->GetItem(contentName)) {
        return std::make_shared<StoreItemOfferContent>(m_Resolver, std::move(item));
    }
    const auto pair = m_DoubleContents.find(contentName);
    if (pair == m_DoubleContents.end()) {
        return nullptr;
    }
    // Both parts are looked up in the catalogue directly, so a pair cannot be made of other pairs.
    StoreItems::ItemPtr first = m_Library->GetItem(pair->second.first);
    StoreItems::ItemPtr second = m_Library->GetItem(pair->second.second);
    if (!first || !second) {
        return nullptr;
    }
    return std::make_shared<DoubleOfferContent>(
        contentName, std::make_shared<StoreItemOfferContent>(m_Resolver, std::move(first)),
        std::make_shared<StoreItemOfferContent>(m_Resolver, std::move(second)));
}

void OfferActivator::ActivateIfAvailable(const std::string& offerName) {
    if (offerName.empty() || !m_Clock->IsAvailable()) {
        return;
    }
    ActivateIfAvailable(m_Offers->GetOffer(offerName));
}

void OfferActivator::ActivateIfAvailable(const OfferPtr& offer) {
    // The clock is tested here as well because the location trigger calls this overload directly,
    // without going through the name.
    if (!offer || !m_Clock->IsAvailable() || !offer->IsActivationAvailable()) {
        return;
    }
    OfferContentPtr content = m_Contents->SelectContent(*offer);
    if (!content || content->IsBought()) {
        return;
    }
    // One content never runs on two offers at once.
    if (m_Offers->HasActiveOfferWith(content->Name())) {
        return;
    }
    Start(*offer, std::move(content), true);
}

void OfferActivator::Resume(const std::string& offerName, const std::string& contentName,
                            ServerDateTime endTime) {
    // While the clock is unavailable the end cannot be judged, so the offer is resumed and its
    // timer holds the saved end time.
    if (m_Clock->IsAvailable() && m_Clock->GetCurrentTime() >= endTime) {
        return;
    }
    const OfferPtr offer = m_Offers->GetOffer(offerName);
    if (!offer) {
        return;
    }
    // Takes the saved name and not SelectContent, so that conditions which changed since the save
    // do not swap what the player was shown.
    OfferContentPtr content = m_Contents->GetContent(contentName);
    if (!content || content->IsBought()) {
        return;
    }
    auto timer = std::make_shared<Timer>(m_Clock);
    // Runs to a fixed moment, unlike Start, which passes a duration; a reload therefore does not
    // lengthen the offer.
    timer->Run(endTime);
    // Activates directly and not through Start, which would count the same show a second time.
    offer->Activate(std::move(content), std::move(timer));
}

void OfferActivator::ForceActivate(const std::string& offerName, bool invokeHandlers) {
    const OfferPtr offer = m_Offers->GetOffer(offerName);
    if (!offer) {
        return;
    }
    // Content is still chosen by the usual rules, so a forced offer shows what a normal start
    // would pick at this moment.
    OfferContentPtr content = m_Contents->SelectContent(*offer);
    if (!content || content->IsBought()) {
        return;
    }
    Start(*offer, std::move(content), invokeHandlers);
}

void OfferActivator::Start(Offer& offer, OfferContentPtr content, bool invokeHandlers) {
    auto timer = std::make_shared<Timer>(m_Clock);
    timer->Run(offer.Duration());
    offer.Activate(std::move(content), std::move(timer));
    // Counted after activation and before the handlers, so a handler finds the offer activated and
    // a show count that includes this show. The count goes up even when the handlers are not
    // called.
    m_Offers->IncreaseShowCount(offer.Name());
    if (invokeHandlers) {
        m_Dispatcher->OnActivated(offer);
    }
}

}  // namespace OffersSystem
