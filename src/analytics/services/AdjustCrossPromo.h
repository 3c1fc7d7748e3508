#pragma once

#include <memory>
#include <string>
#include <string_view>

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

    // `storeHost`, the value of the setting named `storeHostSetting`, follows the host rule; it
    // may be empty, or be refused, and then the page has no host. It is recorded, never opened,
    // on the desktop.
    AdjustCrossPromo(std::shared_ptr<AdjustService> service, std::string crossPromoToken,
                     std::string_view storeHostSetting, std::string_view storeHost);

    void ReportImpression(CrossPromoApp app) override {}
    void OpenStore(CrossPromoApp app) override;

private:
    std::shared_ptr<AdjustService> m_AdjustService;
    std::string m_CrossPromoToken;
    // The host rule's base URL: empty without a host.
    std::string m_StoreUrl;
};

}  // namespace Statistics
