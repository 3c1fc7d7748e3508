/*
 * Moves the purchase totals between the live PurchasesState and the save: GetState copies them
 * into a record, SetState writes a loaded record back.
 */
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "analytics/purchases/PurchasesState.h"
#include "analytics/purchases/PurchasesStateRecord.h"
#include "di/Deps.h"
#include "frame/save/RecordHandler.h"

namespace Statistics {

// Keeps the purchase totals under "PurchasesAnalytics"; a new life keeps them.
class PurchasesStateSaveHandler final
    : public SaveSystem::RecordHandler<PurchasesStateSaveHandler, PurchasesStateRecord> {
public:
    static constexpr std::string_view SaveKey = "PurchasesAnalytics";

    using Inject = di::Deps<PurchasesState>;
    explicit PurchasesStateSaveHandler(std::shared_ptr<PurchasesState> state) : m_State(std::move(state)) {}

    PurchasesStateRecord GetState() const {
        return {m_State->TotalCurrencySpent.ToDouble(), m_State->TotalInAppsCount,
                m_State->LastInAppTimeStamp};
    }
    void SetState(const std::optional<PurchasesStateRecord>& record) {
        // A save without this record loads as zeros, so totals from an earlier load do not linger.
        const PurchasesStateRecord value = record.value_or(PurchasesStateRecord{});
        PurchasesState loaded;
        loaded.TotalCurrencySpent = Decimal::FromDouble(value.TotalCurrencySpent);
        loaded.TotalInAppsCount = value.TotalInAppsCount;
        loaded.LastInAppTimeStamp = value.LastInAppTimeStamp;
        // Writes into the shared object rather than swapping the pointer, so other holders of the
        // state see the loaded totals.
        m_State->Assign(loaded);
    }
    void Restart(const SaveSystem::RestartSettings&) override {}

private:
    std::shared_ptr<PurchasesState> m_State;
};

}  // namespace Statistics
