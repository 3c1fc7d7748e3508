#pragma once

#include <memory>
#include <string>
#include <utility>

#include "core/welfare/Welfare.h"
#include "core/welfare/services/IActivator.h"

namespace WelfareSystem {

// Raises its welfare value by the effect of a service of its category.
class WelfareActivator final : public IActivator {
public:
    WelfareActivator(std::string category, std::shared_ptr<GameCore::Welfare> welfare)
        : m_Category(std::move(category)), m_Welfare(std::move(welfare)) {}

    bool IsAvailable(const IService&) const override { return true; }
    void Activate(const IService& item) override {
        if (item.Category() == m_Category) {
            m_Welfare->Add(item.Effect());
        }
    }

private:
    std::string m_Category;
    std::shared_ptr<GameCore::Welfare> m_Welfare;
};

}  // namespace WelfareSystem
