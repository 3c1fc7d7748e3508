/*
 * Moves the set of granted names to and from its save record: saving copies the names out, loading
 * replaces the whole set.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "di/Deps.h"
#include "frame/save/RecordHandler.h"
#include "frame/save/SaveRecord.h"
#include "store/activation/ActivatedItemsSet.h"

namespace StoreItemsActivation {

struct State {
    std::vector<std::string> ActivatedItems;
};

SAVE_RECORD(State, ActivatedItems)

// Keeps the granted names under "Store". They outlive every new life, hard mode and bankruptcy
// included.
class SaveHandler final : public SaveSystem::RecordHandler<SaveHandler, State> {
public:
    // Names saved under this key would not be found again under another one.
    static constexpr std::string_view SaveKey = "Store";

    using Inject = di::Deps<StoreItems::ActivatedItemsSet>;

    explicit SaveHandler(std::shared_ptr<StoreItems::ActivatedItemsSet> activatedItems)
        : m_ActivatedItems(std::move(activatedItems)) {}

    // The set yields its names sorted, so equal sets give equal records.
    State GetState() const { return {m_ActivatedItems->GetActivatedItems()}; }
    void SetState(const std::optional<State>& state) {
        // Cleared even when the record is absent, so a save without it ends with no names and
        // nothing from the previous game lingers.
        m_ActivatedItems->Clear();
        if (state) {
            for (const std::string& name : state->ActivatedItems) {
                m_ActivatedItems->MarkAsActivated(name);
            }
        }
    }
    void Restart(const SaveSystem::RestartSettings&) override {}

private:
    std::shared_ptr<StoreItems::ActivatedItemsSet> m_ActivatedItems;
};

}  // namespace StoreItemsActivation
