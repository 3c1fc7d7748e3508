#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/payments/IBusinessManager.h"
#include "ui/items/markers/IMarkersSet.h"

namespace Markers {

// "Business": while some bought business waits for a tap to start its run.
class BusinessMarkersSet final : public IMarkersSet {
public:
    BusinessMarkersSet(std::shared_ptr<const PaymentsSystem::IBusinessManager> businessManager,
                       std::string name)
        : m_BusinessManager(std::move(businessManager)), m_Name(std::move(name)) {}

    bool IsMarked(std::string_view name) const override {
        return name == m_Name && m_BusinessManager && m_BusinessManager->IsAvailableToStartCollecting();
    }
    MarkerPtr Resolve(std::string_view name) const override {
        if (name != m_Name || !m_BusinessManager) {
            return nullptr;
        }
        return MakeMarker([this] { return m_BusinessManager->IsAvailableToStartCollecting(); });
    }
    // A collection ends a run that may wait for its tap; the months change no run.
    bool Follows(std::string_view name, ProjectUtils::UpdateScope scope) const override {
        return scope == ProjectUtils::UpdateScope::Anything ||
               (scope == ProjectUtils::UpdateScope::Coins && name == m_Name);
    }

private:
    std::shared_ptr<const PaymentsSystem::IBusinessManager> m_BusinessManager;
    std::string m_Name;
};

}  // namespace Markers
