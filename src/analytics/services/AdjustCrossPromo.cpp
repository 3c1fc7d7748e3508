/*
 * Opens the other game's store page through the attribution client, after tracking an event that
 * carries the app id and the campaign.
 */
#include "analytics/services/AdjustCrossPromo.h"

#include "platform/web/ServerHost.h"

namespace Statistics {

AdjustCrossPromo::AdjustCrossPromo(std::shared_ptr<AdjustService> service, std::string crossPromoToken,
                                   std::string_view storeHostSetting, std::string_view storeHost)
    : m_AdjustService(std::move(service)),
      m_CrossPromoToken(std::move(crossPromoToken)),
      m_StoreUrl(platform::ServerBaseUrl(storeHostSetting, storeHost)) {}

// The argument is ignored: the target is the same for whichever app is passed.
void AdjustCrossPromo::OpenStore(CrossPromoApp) {
    // Without a service, or before its Init, the tap does nothing and is not kept for later.
    if (!m_AdjustService || !m_AdjustService->IsInitialized()) {
        return;
    }
    platform::IAttribution::Event event;
    event.Token = m_CrossPromoToken;
    event.CallbackParameters = {{"pellwick_app_id", std::string(PellwickAppId)},
                                {"campaign", std::string(Campaign)}};
    m_AdjustService->Client().TrackEvent(event);
    // With an empty base the address starts directly at StorePath.
    m_AdjustService->Client().OpenStorePage(m_StoreUrl + std::string(StorePath) +
                                            "?id=" + std::string(PellwickAppId));
}

}  // namespace Statistics
