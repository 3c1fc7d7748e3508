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
#include "shell/hints/PopUpHintManager.h"
#include "util/views/IUpdateComponent.h"

namespace VizoradoView {

// A button of the machine whose video is paid with its tickets: it shows the price and, when the
// tickets fall short, says so above itself and grants nothing.
class VizoradoTicketsButtonBehaviour final : public engine::Behaviour,
                                             public ProjectUtils::IUpdateComponent,
                                             public ProjectUtils::Injectable<VizoradoTicketsButtonBehaviour> {
public:
    static constexpr std::string_view NotEnoughTicketsKey = "Vizorado/NotEnoughTickets";

    using Inject =
        di::Deps<di::Optional<Ads::RewardedVideoTicketsLauncher>, di::Optional<GameView::PopUpHintManager>>;
    void Init(di::Optional<Ads::RewardedVideoTicketsLauncher> launcher,
              di::Optional<GameView::PopUpHintManager> hints) {
        m_Launcher = std::move(launcher);
        m_Hints = std::move(hints);
    }

    // Set with the screen.
    Ads::RewardedVideoRequest Request;
    engine::widgets::Text* PriceLabel = nullptr;

    void UpdateView(bool) override { ShowPrice(); }
    // True when the reward was granted.
    bool Press();

protected:
    void OnEnable() override { ShowPrice(); }
    // A timer's price falls as its time runs out.
    void Update(float) override { ShowPrice(); }

private:
    void ShowPrice();

    std::shared_ptr<Ads::RewardedVideoTicketsLauncher> m_Launcher;
    std::shared_ptr<GameView::PopUpHintManager> m_Hints;
    std::string m_ShownPrice;
};

}  // namespace VizoradoView
