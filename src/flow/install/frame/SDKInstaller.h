#pragma once

#include <string>
#include <string_view>

#include "di/Container.h"

namespace ProjectUtils {

// The outside services: their keys, the start-up service that learns the player's region, and
// the analytics and attribution services, each with its start-up service and its reporters
// (desktop stand-ins that write what they would send), and the payments (a stand-in that charges
// nothing).
class SDKInstaller final : public di::IInstaller {
public:
    // Milliseconds before the stand-in's products arrive; below 0 they never do.
    static constexpr std::string_view LoadDelaySetting = "PaymentsLoadDelayMs";
    // Followed by a catalogue name: the currency of that product's price ("USD" when unset).
    static inline const std::string CurrencySettingPrefix = "PaymentsCurrency";
    // The completion of a purchase before its grant, to check the callers that rely on the order.
    static constexpr std::string_view CompleteFirstSetting = "PaymentsCompleteFirst";

    void InstallBindings(di::Container& container) override;
};

}  // namespace ProjectUtils
