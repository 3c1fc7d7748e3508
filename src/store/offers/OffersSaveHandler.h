#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "di/Deps.h"
#include "frame/save/RecordHandler.h"
#include "store/offers/OfferActivator.h"
#include "store/offers/OffersHistory.h"
#include "store/offers/OffersList.h"
#include "store/offers/OffersState.h"

namespace OffersSystem {

// The record "Offers". A missing or damaged record gives no running offers and no history; it
// never makes the save count as damaged, since nothing of the life depends on it.
class SaveHandler final : public SaveSystem::RecordHandler<SaveHandler, State> {
public:
    static constexpr std::string_view SaveKey = "Offers";
    static constexpr std::string_view SearchKey = SaveKey;

    using Inject = di::Deps<OffersList, OffersHistory, OfferActivator>;
    SaveHandler(std::shared_ptr<OffersList> offers, std::shared_ptr<OffersHistory> history,
                std::shared_ptr<OfferActivator> activator)
        : m_Offers(std::move(offers)), m_History(std::move(history)), m_Activator(std::move(activator)) {}

    State GetState() const;
    void SetState(const std::optional<State>& state);
    void Restart(const SaveSystem::RestartSettings& settings) override;
    bool CanLoad(const SaveSystem::IReadValueContainer& /*container*/) const override { return true; }

    // Every end time within the clock's dates and no negative count.
    static bool IsSound(const State& state);

private:
    std::shared_ptr<OffersList> m_Offers;
    std::shared_ptr<OffersHistory> m_History;
    std::shared_ptr<OfferActivator> m_Activator;
};

}  // namespace OffersSystem
