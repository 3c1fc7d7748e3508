/*
 * Runs the lessons about stars and the rocket scene as coroutines over a TutorialLayer. IsReady
 * decides from injected queries whether a stage may start; GetSteps then shows messages, points at
 * controls and suspends at each co_yield until it may go on. ReportStageFinished passes the stage
 * without ending the routine, so its place among the steps settles what a player who leaves midway
 * has completed. Scene menus come from MetaControls as button pointers, other controls are found
 * by marker name.
 */
#include "tutorial/scripts/MetaStageScripts.h"

#include <cstddef>
#include <utility>
#include <vector>

#include "shell/navigation/InventoryGameLocation.h"
#include "tutorial/overlay/TutorialLayer.h"
#include "values/Assert.h"

namespace Tutorial {

namespace {

using MenuButtons = std::vector<engine::widgets::Button*>;

// The wait for a tap on a menu button the scene gave, with the hand at it.
TutorialLayer::Wait PointAtMenuButton(TutorialLayer& layer, engine::widgets::Button& button,
                                      PointerLocation location) {
    layer.ShowPointer(Pointer{&button.GetRectTransform(), location});
    return layer.WaitUserInteraction(button, true);
}

// Highlight, pointer, then the tap, which reaches the control.
TutorialLayer::Wait TapOnMarker(TutorialLayer& layer, const char* marker) {
    layer.Highlight(marker);
    layer.ShowPointer(marker);
    return layer.WaitUserInteraction(marker, true);
}

engine::Routine WaitForMetaAnimations(const MetaControls& controls) {
    // The predicate keeps a reference, not a copy. Callers pass the object their m_Controls
    // shares, so the script must live as long as this routine runs.
    co_yield engine::WaitWhile{[&controls] { return controls.IsAnimationInProgress(); }};
}

}  // namespace

MetaQuestsState::MetaQuestsState(std::shared_ptr<const MetaGame::QuestsProgressInfo> progress,
                                 std::shared_ptr<const MetaGame::QuestsAvailabilityInfo> availability)
    : m_Progress(std::move(progress)), m_Availability(std::move(availability)) {
    // The members are checked, not the parameters, as a shared_ptr is null once it has been moved
    // from.
    DebugUtils::Assert::IsNotNull(m_Progress);
    DebugUtils::Assert::IsNotNull(m_Availability);
}

MetaStarCurrencyStageScript::MetaStarCurrencyStageScript(std::shared_ptr<const Meta::IStarsStateInfo> stars,
                                                         std::optional<std::string> itemName)
    : m_Stars(std::move(stars)), m_ItemName(std::move(itemName)) {
    DebugUtils::Assert::IsNotNull(m_Stars);
}

bool MetaStarCurrencyStageScript::IsReady() {
    // The name is tested first, so without an item the star's state is not asked for. An Activated
    // star passes as well, and GetSteps then stops after the messages.
    return m_ItemName && !m_ItemName->empty() && m_Stars->GetState(*m_ItemName) != Meta::ItemStarState::Idle;
}

engine::Routine MetaStarCurrencyStageScript::GetSteps(TutorialLayer& layer) {
    layer.ShowBlackout();
    for (int i = 0; i < MessagesCount; ++i) {
        co_yield layer.ShowDialogAndWait(std::string(DialogName));
    }
    layer.HideDialog();
    const std::string item = m_ItemName.value_or(std::string());
    // Asked after the last message, so the star's state at this moment decides. Without an
    // Available star there is no tap to wait for, yet the stage must still be reported or it would
    // stay unpassed.
    if (m_Stars->GetState(item) != Meta::ItemStarState::Available) {
        layer.ReportStageFinished();
        layer.HideAll();
        co_return;
    }
    layer.OpenLayer(GameView::MakeInventoryLocation(GameView::InventorySection::Job, item));
    co_yield engine::EndOfFrame{};
    // The list builds its cells as it opens and scrolls to the job: give it a few frames to show
    // the star button before pointing at it.
    const std::string star = item + StarMarkerSuffix;
    // A named wait: the compiler mishandles a capturing lambda built inside the yield itself.
    int frames = 0;
    // frames grows only on checks that find no button: the 61st such check makes 61 > 60 true and
    // ends the wait. The captured locals live in the coroutine frame, so they outlast the
    // suspension.
    engine::WaitUntil shown{[&layer, &star, &frames] {
        return layer.GetInteractableTarget(star) != nullptr || ++frames > StarButtonFrames;
    }};
    co_yield std::move(shown);
    layer.ShowPointer(star);
    layer.Highlight(star);
    co_yield layer.WaitUserInteraction(star, true);
    layer.ReportStageFinished();
    layer.HideAll();
}

MetaIntroStageScript::MetaIntroStageScript(std::shared_ptr<const GameCore::ICoreInfo> coreInfo)
    : m_CoreInfo(std::move(coreInfo)) {
    DebugUtils::Assert::IsNotNull(m_CoreInfo);
}

bool MetaIntroStageScript::IsReady() {
    return m_CoreInfo->IsGameCompleted();
}

engine::Routine MetaIntroStageScript::GetSteps(TutorialLayer& layer) {
    layer.OpenMainLayer();
    layer.ShowBlackout();
    for (int i = 0; i < StepsCount; ++i) {
        co_yield layer.ShowDialogAndWait(std::string(DialogName));
        // Each yield returns once its message is done with, so StartStep follows the first
        // message, i = 0, and EndStep the thirteenth, i = 12.
        if (i == 0) {
            layer.ReportStepFinished(StartStep);
        }
        if (i == StepsCount - 1) {
            layer.ReportStepFinished(EndStep);
        }
    }
    layer.HideDialog();
    // The blackout stays until the run ends.
    layer.ReportStageFinished();
}

engine::Routine MetaIntroEndStageScript::GetSteps(TutorialLayer& layer) {
    layer.ShowBlackout();
    co_yield layer.ShowDialogAndWait(std::string(DialogName));
    layer.HideDialog();
    co_yield TapOnMarker(layer, MetaButtonMarker);
    layer.HideAll();
    layer.ReportStageFinished();
}

MetaBuildStageScript::MetaBuildStageScript(std::shared_ptr<const IMetaQuestsState> quests,
                                           std::shared_ptr<MetaControls> controls)
    : m_Quests(std::move(quests)), m_Controls(std::move(controls)) {
    DebugUtils::Assert::IsNotNull(m_Quests);
    DebugUtils::Assert::IsNotNull(m_Controls);
}

bool MetaBuildStageScript::IsReady() {
    return m_Quests->GetCompletedQuestsCount() == 0 && m_Quests->HasAvailableNewQuests();
}

engine::Routine MetaBuildStageScript::GetSteps(TutorialLayer& layer) {
    co_yield WaitForMetaAnimations(*m_Controls);
    layer.ShowBlackout();
    for (int i = 0; i < MessagesCount; ++i) {
        co_yield layer.ShowDialogAndWait(std::string(DialogName));
    }
    layer.HideDialog();

    // Read after the animations and the messages, so the pointers are those of the menu as it
    // stands now. An empty menu skips the tap, and BuildingStep is reported all the same.
    const MenuButtons build = m_Controls->GetBuildMenu();
    if (!build.empty()) {
        layer.Highlight(HighlightedArea{&build.front()->GetRectTransform(), Offsets{.CustomOffsets = true}});
        co_yield PointAtMenuButton(layer, *build.front(), PointerLocation::Bottom);
    }
    layer.ReportStepFinished(BuildingStep);
    layer.HideAll();

    // Every variant in turn and back to the first. The menu is read afresh before each tap, as
    // the scene may rebuild it; without a variant there is nothing to walk.
    const std::size_t count = m_Controls->GetSelectBuildVariantMenu().size();
    // With three variants i runs from 0 to 3 and i % count gives 0, 1, 2, 0; with one variant it
    // gives 0, 0. The count > 0 test comes before the remainder is taken.
    for (std::size_t i = 0; count > 0 && i <= count; ++i) {
        const MenuButtons variants = m_Controls->GetSelectBuildVariantMenu();
        // The menu may have shrunk since count was read; an index past its end is passed over.
        if (i % count < variants.size()) {
            co_yield PointAtMenuButton(layer, *variants[i % count], PointerLocation::CenterBottom);
        }
    }
    layer.ShowPointer(ApplyButtonMarker);
    co_yield layer.WaitUserInteraction(ApplyButtonMarker, true);

    layer.HideAll();
    layer.ReportStageFinished();
    // The stage is already passed here. The frame in between gives an animation set off by the
    // apply tap time to begin; checked at once, it could be missed and the routine would end too
    // early.
    co_yield engine::EndOfFrame{};
    co_yield WaitForMetaAnimations(*m_Controls);
}

MetaUpgradeStageScript::MetaUpgradeStageScript(std::shared_ptr<const IMetaQuestsState> quests,
                                               std::shared_ptr<MetaControls> controls)
    : m_Quests(std::move(quests)), m_Controls(std::move(controls)) {
    DebugUtils::Assert::IsNotNull(m_Quests);
    DebugUtils::Assert::IsNotNull(m_Controls);
}

bool MetaUpgradeStageScript::IsReady() {
    return m_Quests->GetCompletedQuestsCount() == 1;
}

engine::Routine MetaUpgradeStageScript::GetSteps(TutorialLayer& layer) {
    co_yield WaitForMetaAnimations(*m_Controls);
    layer.ShowBlackout();
    co_yield layer.ShowDialogAndWait(std::string(DialogName));
    layer.HideDialog();

    // The upgrade button's marker is the name of the running stage, MetaUpgrade in the tests, so
    // the two must stay equal.
    const std::string upgradeMarker = layer.RunningStage();
    layer.Highlight(upgradeMarker);
    layer.ShowPointer(upgradeMarker);
    co_yield layer.WaitUserInteraction(upgradeMarker, true);
    layer.ReportStepFinished(ChangeStep);
    layer.HideAll();

    const MenuButtons upgrade = m_Controls->GetUpgradeMenu();
    if (!upgrade.empty()) {
        co_yield PointAtMenuButton(layer, *upgrade.front(), PointerLocation::Bottom);
    } else {
        // With no upgrade button to tap, the script opens the menu itself. The part is given by
        // index: the tests see 0 arrive as Body, the first name in their list.
        m_Controls->ShowBuildMenu(0, -1);
    }
    layer.HideAll();

    // Every variant after the first, the menu read afresh before each tap.
    const std::size_t count = m_Controls->GetSelectBuildVariantMenu().size();
    // Three variants give taps on indices 1 and 2; with one variant or none the loop does not run
    // and the cancel button comes next.
    for (std::size_t i = 1; i < count; ++i) {
        const MenuButtons variants = m_Controls->GetSelectBuildVariantMenu();
        if (i < variants.size()) {
            co_yield PointAtMenuButton(layer, *variants[i], PointerLocation::CenterBottom);
        }
    }
    layer.ShowPointer(CancelButtonMarker);
    co_yield layer.WaitUserInteraction(CancelButtonMarker, true);

    // Passed before the way out: leaving the scene otherwise does not bring it back.
    layer.ReportStageFinished();
    co_yield TapOnMarker(layer, CoreButtonMarker);
    layer.ReportStepFinished(ExitStep);
}

MetaFinaleStageScript::MetaFinaleStageScript(std::shared_ptr<const IMetaQuestsState> quests)
    : m_Quests(std::move(quests)) {
    DebugUtils::Assert::IsNotNull(m_Quests);
}

bool MetaFinaleStageScript::IsReady() {
    return m_Quests->IsAllQuestsCompleted() && !m_Quests->IsInCooldown();
}

engine::Routine MetaFinaleStageScript::GetSteps(TutorialLayer& layer) {
    layer.ShowBlackout();
    // Five messages in groups of two, one and two. The dialog is hidden for each pause of 0.25
    // seconds between groups, and the last one is left up when the routine ends.
    co_yield layer.ShowDialogAndWait(std::string("FatherCloseButton"));
    co_yield layer.ShowDialogAndWait(std::string("FatherCloseButton"));
    layer.HideDialog();
    co_yield engine::WaitForSeconds{PauseSeconds};
    co_yield layer.ShowDialogAndWait(std::string("CharacterLeft"));
    layer.HideDialog();
    co_yield engine::WaitForSeconds{PauseSeconds};
    co_yield layer.ShowDialogAndWait(std::string("Father"));
    co_yield layer.ShowDialogAndWait(std::string("Father"));
    layer.ReportStageFinished();
}

}  // namespace Tutorial
