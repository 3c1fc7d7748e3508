/*
 * Turns a press on the menu button into a notice, so whoever listens decides what the press opens.
 */
#pragma once

#include "meta/scene/BotMenuButton.h"
#include "util/time/cooldown/Notice.h"

namespace Meta::UI {

// Opens the replacement window.
class ReplacementButton final : public BotMenuButton {
public:
    ServerCooldown::Notice<>& OnButtonClick() { return m_OnClick; }

protected:
    void ButtonAction() override { m_OnClick.Raise(); }

private:
    ServerCooldown::Notice<> m_OnClick;
};

}  // namespace Meta::UI
