#include "analytics/services/AdjustCrossPromo.h"

namespace Statistics {

AdjustCrossPromo::AdjustCrossPromo(std::shared_ptr<AdjustService> service, std::string crossPromoToken,
                                   std::string storeHost)
    : m_AdjustService(std::move(service)),
      m_CrossPromoToken(std::move(crossPromoToken)),
      m_StoreHost(std::move(storeHost)) {}

void AdjustCrossPromo::OpenStore(CrossPromoApp) {
    if (!m_AdjustService || !m_AdjustService->IsInitialized()) {
        return;
    }
    platform::IAttribution::Event event;
    event.Token = m_CrossPromoToken;
    event.CallbackParameters = {{"pellwick_app_id", std::string(PellwickAppId)},
                                {"campaign", std::string(Campaign)}};
    m_AdjustService->Client().TrackEvent(event);
    const std::string host = m_StoreHost.empty() ? std::string() : "https://" + m_StoreHost;
    m_AdjustService->Client().OpenStorePage(host + std::string(StorePath) +
                                            "?id=" + std::string(PellwickAppId));
}

}  // namespace Statistics
