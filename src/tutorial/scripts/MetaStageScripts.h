#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/queries/ICoreInfo.h"
#include "currencies/stars/IStarsStateInfo.h"
#include "meta/queries/QuestsAvailabilityInfo.h"
#include "meta/queries/QuestsProgressInfo.h"
#include "tutorial/controls/TutorialControls.h"
#include "tutorial/stages/IScript.h"

namespace Tutorial {

// What the rocket lessons read of the quests.
class IMetaQuestsState {
public:
    virtual ~IMetaQuestsState() = default;
    // Quests with a bought grade.
    virtual std::uint32_t GetCompletedQuestsCount() const = 0;
    // No grade cooling and some quest can be started.
    virtual bool HasAvailableNewQuests() const = 0;
    virtual bool IsAllQuestsCompleted() const = 0;
    // A bought grade still waits to be set.
    virtual bool IsInCooldown() const = 0;
};

class MetaQuestsState final : public IMetaQuestsState {
public:
    MetaQuestsState(std::shared_ptr<const MetaGame::QuestsProgressInfo> progress,
                    std::shared_ptr<const MetaGame::QuestsAvailabilityInfo> availability);

    std::uint32_t GetCompletedQuestsCount() const override { return m_Progress->GetCompletedQuestsCount(); }
    bool HasAvailableNewQuests() const override { return m_Availability->HasAvailableNewQuests(); }
    bool IsAllQuestsCompleted() const override { return m_Progress->IsAllQuestsCompleted(); }
    bool IsInCooldown() const override { return m_Progress->IsInCooldown(); }

private:
    std::shared_ptr<const MetaGame::QuestsProgressInfo> m_Progress;
    std::shared_ptr<const MetaGame::QuestsAvailabilityInfo> m_Availability;
};

// Where a job's first star is taken: six messages, then, while the star waits, the job's cell and
// its star button. A star already taken only gets the messages.
class MetaStarCurrencyStageScript final : public IScript {
public:
    static constexpr const char* DialogName = "QuenbyCloseButton";
    static constexpr int MessagesCount = 6;
    static constexpr const char* StarMarkerSuffix = "Star";
    // How long the opened job list may take to show the star button.
    static constexpr int StarButtonFrames = 60;

    // No item when no job has stars: the stage is never ready.
    MetaStarCurrencyStageScript(std::shared_ptr<const Meta::IStarsStateInfo> stars,
                                std::optional<std::string> itemName);

    bool IsReady() override;
    engine::Routine GetSteps(TutorialLayer& layer) override;

private:
    std::shared_ptr<const Meta::IStarsStateInfo> m_Stars;
    std::optional<std::string> m_ItemName;
};

// The story that opens the rocket game once the career's last job is reached.
class MetaIntroStageScript final : public IScript {
public:
    static constexpr const char* DialogName = "Father";
    static constexpr int StepsCount = 13;
    static constexpr const char* StartStep = "tutor_intro2_start";
    static constexpr const char* EndStep = "tutor_intro2_end";

    explicit MetaIntroStageScript(std::shared_ptr<const GameCore::ICoreInfo> coreInfo);

    bool IsReady() override;
    engine::Routine GetSteps(TutorialLayer& layer) override;

private:
    std::shared_ptr<const GameCore::ICoreInfo> m_CoreInfo;
};

// One message, then the button that opens the rocket scene.
class MetaIntroEndStageScript final : public IScript {
public:
    static constexpr const char* DialogName = "Father";
    static constexpr const char* MetaButtonMarker = "MetaIntro";

    bool IsReady() override { return true; }
    engine::Routine GetSteps(TutorialLayer& layer) override;
};

// The first rocket part: its build button, every variant in turn and back to the first, then the
// apply button.
class MetaBuildStageScript final : public IScript {
public:
    static constexpr const char* DialogName = "Quenby";
    static constexpr int MessagesCount = 4;
    static constexpr const char* ApplyButtonMarker = "MetaBuildApply";
    static constexpr const char* BuildingStep = "meta_building";

    MetaBuildStageScript(std::shared_ptr<const IMetaQuestsState> quests,
                         std::shared_ptr<MetaControls> controls);

    bool IsReady() override;
    engine::Routine GetSteps(TutorialLayer& layer) override;

private:
    std::shared_ptr<const IMetaQuestsState> m_Quests;
    std::shared_ptr<MetaControls> m_Controls;
};

// Changing the built part's variant: the upgrade button, the part, every variant after the first,
// the cancel button, then the way back to the game. Passed before that last tap.
class MetaUpgradeStageScript final : public IScript {
public:
    static constexpr const char* DialogName = "Quenby";
    static constexpr const char* CancelButtonMarker = "MetaUpgradeCancel";
    static constexpr const char* CoreButtonMarker = "Core";
    static constexpr const char* ChangeStep = "meta_change";
    static constexpr const char* ExitStep = "meta_exit";

    MetaUpgradeStageScript(std::shared_ptr<const IMetaQuestsState> quests,
                           std::shared_ptr<MetaControls> controls);

    bool IsReady() override;
    engine::Routine GetSteps(TutorialLayer& layer) override;

private:
    std::shared_ptr<const IMetaQuestsState> m_Quests;
    std::shared_ptr<MetaControls> m_Controls;
};

// The closing words once every rocket part is bought and set.
class MetaFinaleStageScript final : public IScript {
public:
    static constexpr float PauseSeconds = 0.25f;

    explicit MetaFinaleStageScript(std::shared_ptr<const IMetaQuestsState> quests);

    bool IsReady() override;
    engine::Routine GetSteps(TutorialLayer& layer) override;

private:
    std::shared_ptr<const IMetaQuestsState> m_Quests;
};

}  // namespace Tutorial
