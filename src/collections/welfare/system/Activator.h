#pragma once

#include <memory>
#include <vector>

#include "core/welfare/services/IActivator.h"
#include "core/welfare/services/IServiceActivator.h"
#include "di/Deps.h"

namespace WelfareSystem {

// Every bound link in binding order: available when all agree, taken by each in turn.
class Activator final : public IServiceActivator {
public:
    using Inject = di::Deps<std::vector<std::shared_ptr<IActivator>>>;
    explicit Activator(std::vector<std::shared_ptr<IActivator>> activators)
        : m_Activators(std::move(activators)) {}

    bool IsAvailable(const IService& item) const override;
    void Activate(const IService& item) override;

private:
    std::vector<std::shared_ptr<IActivator>> m_Activators;
};

}  // namespace WelfareSystem
