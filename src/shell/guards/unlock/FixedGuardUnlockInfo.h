/*
 * Serves as an unlock info whose text does not depend on any job.
 */
#pragma once

#include <optional>
#include <string>

#include "engine/Event.h"
#include "shell/guards/unlock/IGuardUnlockInfo.h"
#include "util/localization/LocalizedString.h"

namespace GameView {

// A fixed text that says how to unlock the feature.
class FixedGuardUnlockInfo final : public IGuardUnlockInfo {
public:
    // GuardUnlockInfo files the info under this name, so it has to equal the guard's tag.
    FixedGuardUnlockInfo(std::string name, LocalizationUtils::LocalizedString text)
        : m_Name(std::move(name)), m_Text(std::move(text)) {}

    const std::string& Name() const override { return m_Name; }
    // Turned into a string at each call; no result is kept here.
    std::optional<std::string> GetUnlockDescription() const override { return m_Text.ToString(); }

private:
    std::string m_Name;
    LocalizationUtils::LocalizedString m_Text;
};

}  // namespace GameView
