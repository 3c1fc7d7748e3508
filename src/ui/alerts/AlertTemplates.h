#pragma once

#include <string_view>

#include "di/Deps.h"
#include "engine/Engine.h"
#include "engine/Templates.h"

namespace GameView {

// The panels of the balance, items and life-time warnings.
struct AlertTemplates {
    static constexpr std::string_view BalanceAlertPath = "Prefabs/BalanceAlertDialogPanel";
    static constexpr std::string_view BalanceAlert2Path = "Prefabs/BalanceAlert2DialogPanel";
    static constexpr std::string_view ItemsAlertPath = "Prefabs/ItemsAlertDialogPanel";
    static constexpr std::string_view LifeTimeAlertPath = "Prefabs/LifeTimeAlertDialogPanel";

    static void Register(engine::Templates& templates);
};

// Registers the panels with the application's engine when there is one.
class AlertTemplatesRegistrar {
public:
    using Inject = di::Deps<di::Optional<engine::Engine>>;
    explicit AlertTemplatesRegistrar(di::Optional<engine::Engine> engine);
};

}  // namespace GameView
