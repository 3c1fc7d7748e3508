#pragma once

#include "frame/game/DevelopmentTools.h"

#if LIFESIM_DEVELOPMENT_TOOLS

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/widgets/Text.h"
#include "meta/cheat/GradeField.h"
#include "meta/model/GradeData.h"

namespace Meta::Cheat {

// One quest of the cheat panel with its grade lines; at most one of them is selected.
class CheatPanelField final : public engine::Behaviour {
public:
    engine::widgets::Text* KeyLabel = nullptr;
    engine::GameObject* GradesContainer = nullptr;
    // The line grows with its grades.
    float HeaderHeight = 20.0f;
    float GradeHeight = 22.0f;

    std::string Key() const { return KeyLabel ? KeyLabel->GetText() : std::string(); }
    const std::vector<GradeField*>& GradeFields() const { return m_GradeFields; }
    GradeField* FindGrade(const std::string& gradeKey) const;

    // Takes the grade lines into its container and listens to their selections.
    void Init(const std::string& questKey, std::vector<GradeField*> gradeFields);
    void UpdateFields(const std::string& selectedGrade,
                      const std::vector<Meta::RocketLogic::GradeData>& grades);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Select(GradeField* chosen);
    void Listen();

    std::vector<GradeField*> m_GradeFields;
    std::vector<ServerCooldown::Notice<GradeField*>::HandlerId> m_Listeners;
};

}  // namespace Meta::Cheat

#endif
