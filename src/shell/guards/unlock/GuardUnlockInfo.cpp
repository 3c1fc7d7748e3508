/*
 * Files the infos by name once, at construction, and passes each question on to the match. Null
 * entries are skipped.
 */
#include "shell/guards/unlock/GuardUnlockInfo.h"

#include <stdexcept>
#include <utility>

#include "shell/guards/unlock/IGuardUnlockInfo.h"

namespace GameView {

GuardUnlockInfo::GuardUnlockInfo(std::vector<std::shared_ptr<IGuardUnlockInfo>> infos) {
    for (auto& info : infos) {
        if (!info) {
            continue;
        }
        // Copied before the move below, as the exception text still needs it.
        const std::string name = info->Name();
        if (!m_Infos.emplace(name, std::move(info)).second) {
            throw std::invalid_argument("Two unlock infos for the guard " + name);
        }
    }
}

std::optional<std::string> GuardUnlockInfo::GetUnlockDescription(const std::string& name) const {
    // An unknown name gives nullopt, like an info without a text.
    auto it = m_Infos.find(name);
    if (it == m_Infos.end()) {
        return std::nullopt;
    }
    return it->second->GetUnlockDescription();
}

}  // namespace GameView
