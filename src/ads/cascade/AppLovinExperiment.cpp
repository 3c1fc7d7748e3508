/*
 * Turns the list of ad units and the two cascade flags into calls around the service's start, then
 * watches for load failures. PreInit and PostInit hand parameters to the service before and after
 * it starts, and GetSelectiveInitAdUnitsIDs names the units to start with. The stop handler
 * changes only the continue flags of the shared info, which the set-up never reads, so a stop does
 * not alter what the set-up returns.
 */
#include "ads/cascade/AppLovinExperiment.h"

#include <utility>

namespace Ads {

// Returns copies in the order of adding, duplicates included, or an empty list when no unit has
// the type. Callers may therefore move the strings out without touching the collection.
std::vector<std::string> AppLovinAdUnitCollection::GetIDs(AppLovinAdUnitType type) const {
    std::vector<std::string> ids;
    for (const AdUnit& unit : m_AdUnits) {
        if (unit.Type == type) {
            ids.push_back(unit.Id);
        }
    }
    return ids;
}

void AppLovinCascadeLoadSetup::PreInit(platform::IAdMediation& service) const {
    if (!m_Info->IsActive()) {
        return;
    }
    std::vector<std::string> ids;
    if (m_Info->IsCascadeInterstitial()) {
        for (std::string& id : m_AdUnits->GetIDs(AppLovinAdUnitType::CascadeInterstitial)) {
            ids.push_back(std::move(id));
        }
    }
    if (m_Info->IsCascadeRewardedVideo()) {
        for (std::string& id : m_AdUnits->GetIDs(AppLovinAdUnitType::CascadeRewardedVideo)) {
            ids.push_back(std::move(id));
        }
    }
    std::string joined;
    // The comma is added only once something is already joined, so v1, v2 and v3 become "v1,v2,v3"
    // with no comma at either end.
    for (const std::string& id : ids) {
        joined += (joined.empty() ? "" : ",") + id;
    }
    service.SetExtraParameter(std::string(DisabledUnitsParameterKey), joined);
}

std::optional<std::vector<std::string>> AppLovinCascadeLoadSetup::GetSelectiveInitAdUnitsIDs() const {
    if (!m_Info->IsActive()) {
        return std::nullopt;
    }
    std::vector<std::string> ids;
    // One type is taken per format, so a format's cascade units and its default units never both
    // come from this list. The order is interstitial, rewarded video, banner, whatever the order
    // in the collection.
    for (const AppLovinAdUnitType type :
         {m_Info->GetInterstitialType(), m_Info->GetRewardedVideoType(), AppLovinAdUnitType::Banner}) {
        for (std::string& id : m_AdUnits->GetIDs(type)) {
            ids.push_back(std::move(id));
        }
    }
    return ids;
}

// Needs no IsActive check, because each block tests its own flag and with both off nothing is
// sent.
void AppLovinCascadeLoadSetup::PostInit(platform::IAdMediation& service) const {
    const std::string key(ExtraParameterKey);
    const std::string value(ExtraParameterValue);
    if (m_Info->IsCascadeInterstitial()) {
        for (const std::string& id : m_AdUnits->GetIDs(AppLovinAdUnitType::CascadeInterstitial)) {
            service.SetInterstitialExtraParameter(id, key, value);
        }
    }
    if (m_Info->IsCascadeRewardedVideo()) {
        for (const std::string& id : m_AdUnits->GetIDs(AppLovinAdUnitType::CascadeRewardedVideo)) {
            service.SetRewardedAdExtraParameter(id, key, value);
        }
    }
}

AppLovinExperimentStopHandler::AppLovinExperimentStopHandler(std::shared_ptr<platform::IAdMediation> service,
                                                             std::shared_ptr<AppLovinExperimentInfo> info,
                                                             const AppLovinAdUnitCollection& adUnits)
    : m_Info(std::move(info)) {
    // These sets are copied into the lambdas below, since the locals end with the constructor
    // while the subscriptions live on.
    std::set<std::string, std::less<>> interstitials;
    std::set<std::string, std::less<>> rewarded;
    for (std::string& id : adUnits.GetIDs(AppLovinAdUnitType::CascadeInterstitial)) {
        // This copying insert has to come before the one that moves id, or the set would receive a
        // moved-from string.
        interstitials.insert(id);
        m_CascadeIds.insert(std::move(id));
    }
    for (std::string& id : adUnits.GetIDs(AppLovinAdUnitType::CascadeRewardedVideo)) {
        rewarded.insert(id);
        m_CascadeIds.insert(std::move(id));
    }
    m_Subscriptions.push_back(service->Interstitial().LoadFailed.Subscribe(
        [this, interstitials](const std::string& id, const platform::AdError& error) {
            // Both conditions are needed: a unit with no fill is still a known one, and a failure
            // of a default unit says nothing about the cascade.
            if (error.Code == InvalidAdUnitIdentifierErrorCode && interstitials.contains(id)) {
                m_Info->StopInterstitialExperiment();
            }
        }));
    m_Subscriptions.push_back(service->Rewarded().LoadFailed.Subscribe(
        [this, rewarded](const std::string& id, const platform::AdError& error) {
            if (error.Code == InvalidAdUnitIdentifierErrorCode && rewarded.contains(id)) {
                m_Info->StopRewardedVideoExperiment();
            }
        }));
}

}  // namespace Ads
