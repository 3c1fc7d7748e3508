#pragma once

#include <memory>
#include <vector>

#include "di/Deps.h"
#include "engine/Behaviour.h"
#include "frame/objects/Injectable.h"
#include "frame/session/ICrossPromo.h"

namespace FinaleScene {

// The finale's offer of the maker's other game: the scene reports its impression and opens its
// store page through every bound cross-promotion; nothing else is done here.
class FinaleSceneCrossPromoBehaviour final : public engine::Behaviour,
                                             public ProjectUtils::Injectable<FinaleSceneCrossPromoBehaviour> {
public:
    static constexpr Ads::CrossPromoApp PromotedApp = Ads::CrossPromoApp::Pellwick;

    using Inject = di::Deps<std::vector<std::shared_ptr<Ads::ICrossPromo>>>;
    void Init(std::vector<std::shared_ptr<Ads::ICrossPromo>> crossPromos) {
        m_CrossPromos = std::move(crossPromos);
    }

    void Init() {
        for (const auto& promo : m_CrossPromos) {
            promo->ReportImpression(PromotedApp);
        }
    }
    void Activate() {
        for (const auto& promo : m_CrossPromos) {
            promo->OpenStore(PromotedApp);
        }
    }

protected:
    // The offer counts as seen each time it comes on screen.
    void OnEnable() override { Init(); }

private:
    std::vector<std::shared_ptr<Ads::ICrossPromo>> m_CrossPromos;
};

}  // namespace FinaleScene
