/*
 * Turns the passing of a game day into one step of the shared cooldown store: a period is a day
 * here because NextPeriod runs once for each NextDay.
 */
#pragma once

#include <memory>
#include <utility>

#include "collections/welfare/system/Cooldown.h"
#include "core/loop/GameLoop.h"
#include "di/Deps.h"

namespace WelfareSystem {

// Counts the cooldowns down once a game day.
class CooldownComponent final : public GameCore::GameLoop::IComponent {
public:
    using Inject = di::Deps<Cooldown>;
    explicit CooldownComponent(std::shared_ptr<Cooldown> cooldown) : m_Cooldown(std::move(cooldown)) {}

    void NextDay(GameCore::Calendar&) override { m_Cooldown->NextPeriod(); }

private:
    std::shared_ptr<Cooldown> m_Cooldown;
};

}  // namespace WelfareSystem
