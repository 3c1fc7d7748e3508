#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "core/items/Inventory.h"
#include "core/items/activation/ActivationTime.h"
#include "core/items/activation/ActivationTimeRecord.h"
#include "core/items/activation/PrevPaymentInfo.h"
#include "frame/save/RecordHandler.h"

namespace GameCore {

// Keeps both records under "CoreItemsActivationTime".
class ActivationTimeSaveHandler final
    : public SaveSystem::RecordHandler<ActivationTimeSaveHandler, ActivationTimeRecord> {
public:
    static constexpr std::string_view SaveKey = "CoreItemsActivationTime";

    ActivationTimeSaveHandler(std::shared_ptr<ActivationTime> activationTime,
                              std::shared_ptr<const Inventory> inventory,
                              std::shared_ptr<PrevPaymentInfo> prevPaymentInfo);

    // In inventory order: each held item's date, and each held category's deactivation list
    // once (written per held item it would multiply with every save and load).
    ActivationTimeRecord GetState() const;
    // Appends to the records; a missing record is an empty one.
    void SetState(const std::optional<ActivationTimeRecord>& record);
    void Restart(const SaveSystem::RestartSettings& settings) override;

private:
    std::shared_ptr<ActivationTime> m_ActivationTime;
    std::shared_ptr<const Inventory> m_Inventory;
    std::shared_ptr<PrevPaymentInfo> m_PrevPaymentInfo;
};

}  // namespace GameCore
