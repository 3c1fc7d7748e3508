/*
 * Moves the names of reported items between the live ReportedPurchasesSet and the save, so that a
 * first-purchase event is not given out again after a reload.
 */
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "analytics/purchases/ReportedPurchasesSet.h"
#include "analytics/purchases/ReportedPurchasesState.h"
#include "di/Deps.h"
#include "frame/save/RecordHandler.h"

namespace Statistics {

// Keeps the reported first purchases under "ReportedPurchases"; a new life keeps them.
class ReportedPurchasesSaveHandler final
    : public SaveSystem::RecordHandler<ReportedPurchasesSaveHandler, ReportedPurchasesState> {
public:
    static constexpr std::string_view SaveKey = "ReportedPurchases";

    using Inject = di::Deps<ReportedPurchasesSet>;
    explicit ReportedPurchasesSaveHandler(std::shared_ptr<ReportedPurchasesSet> reportedPurchases)
        : m_ReportedPurchases(std::move(reportedPurchases)) {}

    ReportedPurchasesState GetState() const { return {m_ReportedPurchases->ReportedNames()}; }
    void SetState(const std::optional<ReportedPurchasesState>& state) {
        // A save without this record clears the set, and the listed items can then be reported
        // anew. Names already in the set are replaced, not merged with the loaded ones.
        m_ReportedPurchases->Reset(state ? state->PurchasesNames : std::vector<std::string>{});
    }
    void Restart(const SaveSystem::RestartSettings&) override {}

private:
    std::shared_ptr<ReportedPurchasesSet> m_ReportedPurchases;
};

}  // namespace Statistics
