#include "core/cooldown/Cooldown.h"

#include <utility>

#include "values/Assert.h"

namespace ItemsCooldown {

Cooldown::Cooldown(std::shared_ptr<const ProjectUtils::IServerTime> time) : m_Time(std::move(time)) {}

bool Cooldown::IsAvailable() const {
    return m_Time != nullptr && m_Time->IsAvailable();
}

bool Cooldown::IsFinished() const {
    return IsAvailable() && Now() >= m_FinishTime;
}

TimeSpan Cooldown::GetRemainTime() const {
    return m_FinishTime - Now();
}

ServerDateTime Cooldown::Now() const {
    return m_Time != nullptr ? m_Time->GetCurrentTime() : MinFinishTime;
}

void Cooldown::Start(std::string itemName, std::uint32_t seconds,
                     std::optional<ProjectUtils::BigNumber> heldPayment) {
    DebugUtils::Assert::IsNotEmpty(itemName);
    m_FinishTime = Now() + std::chrono::seconds(seconds);
    m_ItemName = std::move(itemName);
    m_HeldPayment = heldPayment;
}

void Cooldown::Reset() {
    m_ItemName.clear();
    m_FinishTime = MinFinishTime;
    m_HeldPayment.reset();
}

void Cooldown::Reset(std::string itemName, ServerDateTime finishTime,
                     std::optional<ProjectUtils::BigNumber> heldPayment) {
    if (itemName.empty()) {
        Reset();
        return;
    }
    m_ItemName = std::move(itemName);
    m_FinishTime = finishTime;
    m_HeldPayment = heldPayment;
}

void Cooldown::SpeedUp(TimeSpan duration) {
    if (IsActive()) {
        m_FinishTime -= duration;
    }
}

CooldownInfo::CooldownInfo(std::vector<std::string> categories,
                           std::shared_ptr<const CoreItems::InventoryLibrary> library)
    : m_Categories(categories.begin(), categories.end()), m_Library(std::move(library)) {
    DebugUtils::Assert::IsNotNull(m_Library);
}

bool CooldownInfo::HasCooldownForCategory(std::string_view category) const {
    return m_Categories.find(category) != m_Categories.end();
}

bool CooldownInfo::HasCooldownForItem(std::string_view itemName) const {
    if (m_Library == nullptr) {
        return false;
    }
    const CoreItems::InventoryItemPtr item = m_Library->GetItem(itemName);
    return item != nullptr && HasCooldownForCategory(item->Category);
}

}  // namespace ItemsCooldown
