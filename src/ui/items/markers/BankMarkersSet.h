#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "shell/navigation/IBankMarkersInfo.h"
#include "ui/items/markers/IMarkersSet.h"

namespace Markers {

// "Bank": while a deposit waits to be collected.
class BankMarkersSet final : public IMarkersSet {
public:
    BankMarkersSet(std::string name, std::shared_ptr<const GameView::IBankMarkersInfo> bank)
        : m_Name(std::move(name)), m_Bank(std::move(bank)) {}

    bool IsMarked(std::string_view name) const override {
        return name == m_Name && m_Bank && m_Bank->HasFinishedDeposits();
    }
    MarkerPtr Resolve(std::string_view name) const override {
        if (name != m_Name || !m_Bank) {
            return nullptr;
        }
        return MakeMarker([this] { return m_Bank->HasFinishedDeposits(); });
    }
    // A deposit ends on the server's clock.
    bool Follows(std::string_view, ProjectUtils::UpdateScope scope) const override {
        return scope == ProjectUtils::UpdateScope::Anything;
    }

private:
    std::string m_Name;
    std::shared_ptr<const GameView::IBankMarkersInfo> m_Bank;
};

}  // namespace Markers
