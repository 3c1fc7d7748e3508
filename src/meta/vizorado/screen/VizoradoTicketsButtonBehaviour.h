#pragma once

#include <memory>
#include <string>

#include "core/speedup/ads/RewardedVideoRequest.h"
#include "currencies/tickets/RewardedVideoTicketsLauncher.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/widgets/Text.h"
#include "frame/objects/Injectable.h"
#include "util/views/IUpdateComponent.h"

namespace VizoradoView {

// The tickets price a button of the machine shows: what its rewarded video costs when the player
// pays with tickets instead.
class VizoradoTicketsButtonBehaviour final : public engine::Behaviour,
                                             public ProjectUtils::IUpdateComponent,
                                             public ProjectUtils::Injectable<VizoradoTicketsButtonBehaviour> {
public:
    using Inject = di::Deps<di::Optional<Ads::RewardedVideoTicketsLauncher>>;
    void Init(di::Optional<Ads::RewardedVideoTicketsLauncher> launcher) { m_Launcher = std::move(launcher); }

    // Set with the screen.
    Ads::RewardedVideoRequest Request;
    engine::widgets::Text* PriceLabel = nullptr;

    void UpdateView(bool) override { ShowPrice(); }

protected:
    void OnEnable() override { ShowPrice(); }
    // A timer's price falls as its time runs out.
    void Update(float) override { ShowPrice(); }

private:
    void ShowPrice();

    std::shared_ptr<Ads::RewardedVideoTicketsLauncher> m_Launcher;
    std::string m_ShownPrice;
};

}  // namespace VizoradoView
