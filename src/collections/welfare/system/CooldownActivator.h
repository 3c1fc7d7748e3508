#pragma once

#include <memory>
#include <utility>

#include "collections/welfare/system/Cooldown.h"
#include "core/welfare/services/IActivator.h"
#include "di/Deps.h"

namespace WelfareSystem {

// A service cooling down is not available; taking one starts its full cooldown again.
class CooldownActivator final : public IActivator {
public:
    using Inject = di::Deps<Cooldown>;
    explicit CooldownActivator(std::shared_ptr<Cooldown> cooldown) : m_Cooldown(std::move(cooldown)) {}

    bool IsAvailable(const IService& item) const override { return m_Cooldown->GetPeriods(item.Name()) == 0; }
    void Activate(const IService& item) override {
        if (item.Cooldown() > 0) {
            m_Cooldown->SetPeriods(item.Name(), item.Cooldown());
        }
    }

private:
    std::shared_ptr<Cooldown> m_Cooldown;
};

}  // namespace WelfareSystem
