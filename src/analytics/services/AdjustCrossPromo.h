#pragma once

#include <memory>
#include <string>

#include "analytics/services/AdjustService.h"

namespace Statistics {

// The cross-promotion of the maker's other game through the attribution service.
class AdjustCrossPromo {
public:
    enum class CrossPromoApp { Pellwick = 0 };

    static constexpr std::string_view PellwickAppId = "com.vosk.lumq";
    static constexpr std::string_view Campaign = "Pellwick Cross Promo Campaign";
    static constexpr std::string_view StorePath = "/store/apps/details";

    // `storeHost` may be empty: the page is recorded, never opened, on the desktop.
    AdjustCrossPromo(std::shared_ptr<AdjustService> service, std::string crossPromoToken,
                     std::string storeHost);

    void ReportImpression(CrossPromoApp app) {}
    void OpenStore(CrossPromoApp app);

private:
    std::shared_ptr<AdjustService> m_AdjustService;
    std::string m_CrossPromoToken;
    std::string m_StoreHost;
};

}  // namespace Statistics
