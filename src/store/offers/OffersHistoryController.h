#pragma once

#include <memory>
#include <utility>

#include "di/Deps.h"
#include "frame/save/ISaveHandler.h"
#include "store/offers/Offer.h"
#include "store/offers/OffersHistory.h"
#include "util/time/IServerTimeHandler.h"

namespace OffersSystem {

// Writes every activation into the history, and gives a history without a start the current game
// point as soon as the retention day is known.
class OffersHistoryController final : public IOfferHandler,
                                      public SaveSystem::IPostSaveHandler,
                                      public TimeUtils::IServerTimeHandler {
public:
    using Inject = di::Deps<GamePointInfo, OffersHistory>;
    OffersHistoryController(std::shared_ptr<const GamePointInfo> info, std::shared_ptr<OffersHistory> history)
        : m_Info(std::move(info)), m_History(std::move(history)) {}

    void OnActivated(const Offer& offer) override {
        m_History->MarkAsActivated(offer, m_Info->GetCurrentPoint());
    }
    void OnLoaded() override { UpdateStartPoint(); }
    void OnRestarted() override { UpdateStartPoint(); }
    void OnSynced(std::int64_t /*timeStamp*/) override { UpdateStartPoint(); }
    void OnOutOfSync() override {}

private:
    void UpdateStartPoint() {
        const GamePoint start = m_History->StartPoint;
        if ((start.Day < 0 || start.Session < 0) && m_Info->IsSynced()) {
            m_History->StartPoint = m_Info->GetCurrentPoint();
        }
    }

    std::shared_ptr<const GamePointInfo> m_Info;
    std::shared_ptr<OffersHistory> m_History;
};

}  // namespace OffersSystem
