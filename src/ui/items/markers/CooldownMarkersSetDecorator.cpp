/*
 * Wraps a marker set and holds back the names that go through the cooldown while it is active;
 * other names get the inner answer. IsMarked checks everything on each call, while Resolve does
 * the name look-ups once and leaves only the running check to the marker's gate.
 */
#include "ui/items/markers/CooldownMarkersSetDecorator.h"

#include <utility>

#include "values/Assert.h"

namespace Markers {

CooldownMarkersSetDecorator::CooldownMarkersSetDecorator(
    MarkersSetPtr markers, std::shared_ptr<const ItemsCooldown::CooldownInfo> info,
    std::shared_ptr<const ItemsCooldown::Cooldown> cooldown)
    : m_Markers(std::move(markers)), m_Info(std::move(info)), m_Cooldown(std::move(cooldown)) {
    DebugUtils::Assert::IsNotNull(m_Markers);
    DebugUtils::Assert::IsNotNull(m_Info);
    DebugUtils::Assert::IsNotNull(m_Cooldown);
}

bool CooldownMarkersSetDecorator::IsInCooldown(std::string_view name) const {
    // Without a cooldown or its info nothing is held back, and the inner answer stands.
    if (m_Cooldown == nullptr || m_Info == nullptr || !m_Cooldown->IsActive()) {
        return false;
    }
    // The name may be that of an item or of a category, so both look-ups are tried.
    return m_Info->HasCooldownForItem(name) || m_Info->HasCooldownForCategory(name);
}

bool CooldownMarkersSetDecorator::IsMarked(std::string_view name) const {
    return m_Markers != nullptr && !IsInCooldown(name) && m_Markers->IsMarked(name);
}

MarkerPtr CooldownMarkersSetDecorator::Resolve(std::string_view name) const {
    MarkerPtr inner = m_Markers != nullptr ? m_Markers->Resolve(name) : nullptr;
    // A null inner marker stays null: a name the inner set never marks needs no gate.
    if (inner == nullptr || m_Cooldown == nullptr || m_Info == nullptr) {
        return inner;
    }
    // Which items go through the cooldown is fixed by the catalogue; whether one runs is not.
    if (!m_Info->HasCooldownForItem(name) && !m_Info->HasCooldownForCategory(name)) {
        return inner;
    }
    // The raw pointer holds because this set shares ownership of the cooldown and must outlive its
    // markers.
    return MakeGatedMarker([cooldown = m_Cooldown.get()] { return !cooldown->IsActive(); }, std::move(inner));
}

}  // namespace Markers
