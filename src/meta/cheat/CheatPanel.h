/*
 * Declares the cheat dialog, which shares the rocket's MetaData with its caller instead of holding
 * a copy. Its buttons, containers and factories are public members that are wired from outside.
 * Save and Cancel do not close the dialog; they raise notices and leave that to the listener.
 */
#pragma once

#include "frame/game/DevelopmentTools.h"

#if LIFESIM_DEVELOPMENT_TOOLS

#include <functional>
#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/widgets/Button.h"
#include "meta/cheat/CheatPanelField.h"
#include "meta/cheat/GradeField.h"
#include "meta/model/MetaData.h"
#include "util/time/cooldown/Notice.h"

namespace Meta::Cheat {

// The dialog of the rocket's cheats: a line per quest with its grades. Only a save writes the
// toggles into the rocket's state; cancelling or closing drops them.
class CheatPanel final : public engine::Behaviour {
public:
    static constexpr int GradeLinesInAdvance = 42;

    using FieldFactory = std::function<CheatPanelField*(engine::GameObject& pool)>;
    using GradeFactory = std::function<GradeField*(engine::GameObject& pool)>;

    engine::widgets::Button* SaveButton = nullptr;
    engine::widgets::Button* CancelButton = nullptr;
    engine::widgets::Button* CloseButton = nullptr;
    // Both factories must be set before the first UpdateData, which builds the lines through them;
    // calling an empty std::function throws std::bad_function_call.
    FieldFactory FieldTemplate;
    GradeFactory GradeTemplate;
    engine::GameObject* Container = nullptr;
    // Where unused lines wait, hidden.
    engine::GameObject* Pool = nullptr;

    ServerCooldown::Notice<>& OnSave() { return m_OnSave; }
    ServerCooldown::Notice<>& OnCancel() { return m_OnCancel; }

    void UpdateData(std::shared_ptr<Meta::RocketLogic::MetaData> metaData);
    void Save();
    void Cancel();

    const std::vector<CheatPanelField*>& Fields() const { return m_Fields; }
    CheatPanelField* FindField(const std::string& questKey) const;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void Initialise();
    void Fill();
    CheatPanelField* TakeField();
    GradeField* TakeGrade();

    std::shared_ptr<Meta::RocketLogic::MetaData> m_MetaData;
    bool m_IsInitialised = false;
    // Lines made but not yet given to a quest; they are taken from the back and do not return
    // here.
    std::vector<CheatPanelField*> m_FreeFields;
    std::vector<GradeField*> m_FreeGrades;
    // One per quest, in the order GradableItems had when the lines were built.
    std::vector<CheatPanelField*> m_Fields;
    ServerCooldown::Notice<> m_OnSave;
    ServerCooldown::Notice<> m_OnCancel;
};

}  // namespace Meta::Cheat

#endif
