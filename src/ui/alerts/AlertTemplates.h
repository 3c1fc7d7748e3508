/*
 * Ties the names under which warnings are queued to the template paths of their panels. Register
 * supplies the builders for the same paths, so a new panel needs a path, a row in Dialogs and a
 * builder.
 */
#pragma once

#include <string_view>

#include "engine/Templates.h"
#include "frame/objects/DialogTemplate.h"
#include "frame/objects/TemplateSource.h"
#include "ui/alerts/balance/BalanceAlertComponent.h"
#include "ui/alerts/items/ItemsAlertPerformerInstaller.h"
#include "ui/alerts/lifetime/LifeTimeAlertComponent.h"

namespace GameView {

// The panels of the balance, items and life-time warnings.
struct AlertTemplates {
    // The last part of each path is also the name by which an open panel is known, as in
    // "BalanceAlertDialogPanel".
    static constexpr std::string_view BalanceAlertPath = "Prefabs/BalanceAlertDialogPanel";
    static constexpr std::string_view BalanceAlert2Path = "Prefabs/BalanceAlert2DialogPanel";
    static constexpr std::string_view ItemsAlertPath = "Prefabs/ItemsAlertDialogPanel";
    static constexpr std::string_view LifeTimeAlertPath = "Prefabs/LifeTimeAlertDialogPanel";
    // Two rows belong to the balance warning, one for each strength; the names come from the
    // warnings' own classes, so queue and table cannot drift apart.
    static constexpr ProjectUtils::DialogTemplate Dialogs[] = {
        {ItemsAlertPerformerInstaller::AlertDialogName, ItemsAlertPath},
        {BalanceAlertPerformerInstaller::DialogName, BalanceAlertPath},
        {BalanceAlertPerformerInstaller::StrongDialogName, BalanceAlert2Path},
        {LifeTimeAlertPerformerInstaller::LifeTimeAlertComponent::DialogName, LifeTimeAlertPath},
    };

    static void Register(engine::Templates& templates);
};

}  // namespace GameView
