/*
 * Logs an event when the slot layer is opened from a state other than active. It names the slot
 * layer as the one it follows and uses only the state it is handed, so it keeps no record of
 * earlier openings.
 */
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "di/Deps.h"
#include "di/Optional.h"
#include "frame/session/IReporter.h"
#include "shell/scene/layers/GameLayer.h"
#include "shell/scene/layers/GameLayerState.h"
#include "shell/scene/layers/GameLocation.h"
#include "shell/scene/layers/IGameLayerNavigator.h"

namespace MiniGames {

// Reports "slots" each time the slot layer comes up, not when it is asked for while it shows.
class SlotsLayerNavigator final : public GameView::IGameLayerNavigator {
public:
    static constexpr std::string_view EventName = "slots";

    using Inject = di::Deps<di::Optional<Statistics::IReporter>>;
    explicit SlotsLayerNavigator(di::Optional<Statistics::IReporter> reporter)
        : m_Reporter(std::move(reporter)) {}

    std::vector<GameView::GameLayer> GetLayers() const override { return {GameView::GameLayer::Slots}; }
    void OpenLocation(engine::RectTransform&, GameView::GameLayerState state,
                      const GameView::GameLocation&) override {
        // An already active layer is skipped, so repeated requests don't count as new visits.
        // Without a reporter nothing is logged, and opening goes on as usual.
        if (state != GameView::GameLayerState::Active && m_Reporter) {
            m_Reporter->LogEvent(EventName, {});
        }
    }

private:
    std::shared_ptr<Statistics::IReporter> m_Reporter;
};

}  // namespace MiniGames
