#pragma once

#include <memory>
#include <string_view>

#include "tutorial/controls/TutorialControls.h"
#include "tutorial/stages/IScript.h"

namespace Tutorial {

class TutorialLayer;

// The steps the business lessons share.
struct BusinessStageScriptHelper {
    // The first business's cell, which every business lesson looks for.
    static constexpr std::string_view FirstBusinessMarker = "business_1";
    static constexpr std::string_view BusinessesButtonMarker = "Businesses";

    // Points at the marker and waits for the tap, which reaches the control.
    static engine::Routine ActivateButton(TutorialLayer& layer, std::string marker, bool highlightButton);
    // The next message; hideDialog false keeps the panel for the message after it.
    static engine::Routine ShowMessageDialog(TutorialLayer& layer, bool hideDialog);
    static bool IsBusinessLayerOpened(const TutorialLayer& layer);
    static engine::Routine OpenBusinessLayer(TutorialLayer& layer);
    static engine::Routine OpenBusinessLayerIfNeeded(TutorialLayer& layer);
};

// How the first business's income is collected and what a manager does. The stage is passed at
// the collect tap, before the manager part.
class BusinessCollectStageScript final : public IScript {
public:
    static constexpr std::string_view BusinessName = "business_1";
    static constexpr std::string_view ManagerStep = "manager_1";
    // After the collect tap and before the manager part.
    static constexpr float CollectSeconds = 0.2f;
    static constexpr float ManagerSeconds = 1.0f;

    explicit BusinessCollectStageScript(std::shared_ptr<BusinessTutorialController> controller);

    bool IsReady() override;
    engine::Routine GetSteps(TutorialLayer& layer) override;

private:
    std::shared_ptr<BusinessTutorialController> m_Controller;
};

// The first business's upgrade, done by the player's taps on the panel's own buttons. The stage
// is passed only at the end of the walk-through.
class BusinessUpgradeStageScript final : public IScript {
public:
    static constexpr std::string_view BusinessName = "business_1";
    static constexpr std::string_view UpgradeStep = "upgrade_business_1";
    static constexpr std::string_view UpgradeButtonMarker = "BusinessUpgrade";
    static constexpr std::string_view CloseMarker = "Close";
    static constexpr float PanelSeconds = 1.0f;
    static constexpr float CloseSeconds = 0.2f;
    static constexpr float IncomeSeconds = 1.0f;

    explicit BusinessUpgradeStageScript(std::shared_ptr<BusinessTutorialController> controller);

    bool IsReady() override;
    engine::Routine GetSteps(TutorialLayer& layer) override;

private:
    std::shared_ptr<BusinessTutorialController> m_Controller;
};

}  // namespace Tutorial
