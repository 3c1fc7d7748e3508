#pragma once

#include <memory>
#include <string>

#include "analytics/services/AdjustService.h"
#include "frame/session/ICrossPromo.h"

namespace Statistics {

// The cross-promotion of the maker's other game through the attribution service.
class AdjustCrossPromo final : public Ads::ICrossPromo {
public:
    using CrossPromoApp = Ads::CrossPromoApp;

    static constexpr std::string_view PellwickAppId = "com.vosk.lumq";
    static constexpr std::string_view Campaign = "Pellwick Cross Promo Campaign";
    static constexpr std::string_view StorePath = "/store/apps/details";

    // `storeHost` may be empty: the page is recorded, never opened, on the desktop.
    AdjustCrossPromo(std::shared_ptr<AdjustService> service, std::string crossPromoToken,
                     std::string storeHost);

    void ReportImpression(CrossPromoApp app) override {}
    void OpenStore(CrossPromoApp app) override;

private:
    std::shared_ptr<AdjustService> m_AdjustService;
    std::string m_CrossPromoToken;
    std::string m_StoreHost;
};

}  // namespace Statistics
