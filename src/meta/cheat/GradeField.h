#pragma once

#include "frame/game/DevelopmentTools.h"

#if LIFESIM_DEVELOPMENT_TOOLS

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Toggle.h"
#include "util/time/cooldown/Notice.h"

namespace Meta::Cheat {

// One grade of the cheat panel: bought, finished (its countdown over) and selected. A finished
// grade is always bought, and so is a selected one.
class GradeField final : public engine::Behaviour {
public:
    engine::widgets::Text* KeyLabel = nullptr;
    engine::widgets::Toggle* m_Buy = nullptr;
    engine::widgets::Toggle* m_SelectGrade = nullptr;
    engine::widgets::Toggle* m_FinishCooldown = nullptr;

    // The tester turned the selected toggle on.
    ServerCooldown::Notice<GradeField*>& OnSelectGrade() { return m_OnSelectGrade; }

    std::string Key() const { return KeyLabel ? KeyLabel->GetText() : std::string(); }
    bool IsBought() const { return m_Buy && m_Buy->IsOn(); }
    bool IsSelect() const { return m_SelectGrade && m_SelectGrade->IsOn(); }
    bool IsSet() const { return m_FinishCooldown && m_FinishCooldown->IsOn(); }

    void SetInfo(const std::string& gradeKey, bool isBought, bool isSet, bool isSelect);
    // From code: tells no one.
    void SetAsSelected(bool isSelected);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    ServerCooldown::Notice<GradeField*> m_OnSelectGrade;
    std::vector<engine::Subscription> m_Listening;
};

}  // namespace Meta::Cheat

#endif
