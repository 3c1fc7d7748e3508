/*
 * Lets a quest open the panel with its grades and hear the player's choices through notices,
 * without knowing the panel's implementation.
 */
#pragma once

#include <string>
#include <vector>

#include "meta/quests/UIGradeInfo.h"
#include "util/time/cooldown/Notice.h"

namespace Meta::RocketLogic {

// The grade selection panel all quests share.
class IGradeSelectPanel {
public:
    virtual ~IGradeSelectPanel() = default;
    virtual ServerCooldown::Notice<>& OnCancel() = 0;
    virtual ServerCooldown::Notice<std::string>& OnSelect() = 0;
    virtual ServerCooldown::Notice<std::string>& OnAgree() = 0;
    // `highlighted` is a grade key, empty when the quest has no grades.
    virtual void Show(const std::vector<UIGradeInfo>& grades, const std::string& highlighted) = 0;
    virtual void Hide() = 0;
    virtual void ShowNotEnoughCurrency() = 0;
};

}  // namespace Meta::RocketLogic
