/*
 * Dresses the finale's rocket in the grades chosen in the meta data and runs its flames and
 * shakes. Start builds one visualisator for each part info, then the engine's, which shares the
 * parts' displayed pieces. The film calls AnimateFlight and AnimateLanding; the landing leaves a
 * timer routine behind that puts the flame out and adds a last shake.
 */
#include "meta/finale/FinaleSceneRocketBehaviour.h"

#include <algorithm>

namespace FinaleScene {

namespace {

using Meta::UI::RocketDesign;

}  // namespace

void FinaleSceneRocketBehaviour::CreateVisualisators() {
    std::vector<std::shared_ptr<Meta::UI::DisplayedRocketPart>> displayed;
    for (const Meta::UI::RocketPartVisualisatorInfo& info : RocketPartInfos) {
        auto part =
            std::make_shared<Meta::UI::RocketPartVisualisator>(info, nullptr, engine::Vector2{}, nullptr);
        part->SetRocketDesign(RocketDesign::Exterior);
        // Collected before the part is moved into m_Parts, since the pointer is empty afterwards.
        displayed.insert(displayed.end(), part->DisplayedParts().begin(), part->DisplayedParts().end());
        m_Parts.push_back(std::move(part));
    }
    m_EngineOn =
        std::make_shared<Meta::UI::EngineOnVisualisator>(EngineOnInfo, std::move(displayed), nullptr);
    m_EngineOn->SetRocketDesign(RocketDesign::Exterior);
}

void FinaleSceneRocketBehaviour::Start() {
    CreateVisualisators();
    if (!m_Meta) {
        return;
    }
    // Parts without a chosen grade keep their default look.
    auto selected = [this](const std::string& key) -> std::string {
        // A missing item and an item without a choice both give an empty string, which the callers
        // skip.
        const Meta::RocketLogic::GradableItemData* item = m_Meta->FindItem(key);
        return item ? item->SelectedGrade : std::string();
    };
    for (const auto& part : m_Parts) {
        if (const std::string grade = selected(part->ElementKey()); !grade.empty()) {
            part->SetGrade(grade, false);
        }
    }
    // Set after the parts' grades, because the engine start works on their displayed pieces.
    if (const std::string grade = selected(m_EngineOn->ElementKey()); !grade.empty()) {
        m_EngineOn->SetGrade(grade, false);
    }
}

void FinaleSceneRocketBehaviour::OnDestroy() {
    // Before the pictures they point at go.
    m_EngineOn.reset();
    m_Parts.clear();
}

void FinaleSceneRocketBehaviour::ResetFlightFlame() {
    if (FlightFlame) {
        // Switching off first makes the flame start anew even if it already burns from the frame
        // before.
        FlightFlame->SetActive(false);
        FlightFlame->SetActive(true);
    }
}

void FinaleSceneRocketBehaviour::AnimateLanding(float duration) {
    if (FlightFlame) {
        FlightFlame->SetActive(false);
    }
    if (LandingFlame) {
        LandingFlame->GetGameObject().SetActive(true);
        LandingFlame->Play();
        // Ends the timer of an earlier landing, which would otherwise put out the new flame too
        // soon.
        StopRoutine(m_LandingTimer);
        m_LandingTimer = StartRoutine(LandingFlameTimer(duration));
    }
    if (Shake) {
        Shake->Shake(LandingShake, duration);
    }
}

// For a landing of 2.5 seconds the flame stops at 1.5, and the settling shake runs from 2.0 to
// 2.5. AnimateLanding starts this only with a landing flame set, so the flame is used unchecked.
engine::Routine FinaleSceneRocketBehaviour::LandingFlameTimer(float duration) {
    // A landing shorter than a second stops its flame at once.
    co_yield engine::WaitForSeconds{std::max(0.0f, duration - 1.0f)};
    LandingFlame->Stop();
    co_yield engine::WaitForSeconds{SettleSeconds};
    if (Shake) {
        Shake->Shake(SettleShake, SettleSeconds);
    }
}

}  // namespace FinaleScene
