#pragma once

#include <memory>
#include <string>

#include "core/guards/IGuard.h"
#include "core/payments/IBusinessManager.h"

namespace GameCore {

// Open once the first business is bought; never without the businesses.
class BusinessGuard final : public IGuard {
public:
    BusinessGuard(std::string tag, std::shared_ptr<const PaymentsSystem::IBusinessManager> businessManager);

    const std::string& Tag() const override { return m_Tag; }
    bool IsAvailable() const override;

    static bool IsFirstBusinessBought(const PaymentsSystem::IBusinessManager* businessManager);

private:
    std::string m_Tag;
    std::shared_ptr<const PaymentsSystem::IBusinessManager> m_BusinessManager;
};

}  // namespace GameCore
