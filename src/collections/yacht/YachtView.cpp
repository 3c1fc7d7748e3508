/*
 * Turns a yacht model on its stand and shows it as the picture nearest the stand's angle. The
 * turntable holds that angle: a drag overwrites it and a release restarts the turn after a delay,
 * while the picture strip only reads it to pick a frame. Separate behaviours make the models from
 * the art bundle and widen the background with the screen.
 */
#include "collections/yacht/YachtView.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/Engine.h"
#include "values/Assert.h"

namespace GameCollection {

void YachtTurntableBehaviour::Update(float deltaTime) {
    if (m_Playing) {
        m_Angle += 360.0f * deltaTime / TurnSeconds;
    }
}

// Rounds to the nearest frame. With 16 frames, 355 degrees comes to 15.78, rounds to 16 and wraps
// to frame 0; -22.5 becomes 337.5 and gives 15. Zero frames also give 0, so the caller must check
// for an empty list before indexing.
std::size_t AnglePictureStripBehaviour::FrameOf(float degrees, std::size_t frames) {
    if (frames == 0 || !std::isfinite(degrees)) {
        return 0;
    }
    float turn = std::fmod(degrees, 360.0f);
    if (turn < 0.0f) {
        turn += 360.0f;
    }
    const auto nearest = static_cast<std::size_t>(std::lround(turn / 360.0f * static_cast<float>(frames)));
    return nearest % frames;
}

void AnglePictureStripBehaviour::Show(float degrees) {
    if (Picture != nullptr && !Frames.empty()) {
        Picture->SetSprite(Frames[FrameOf(degrees, Frames.size())]);
    }
}

void AnglePictureStripBehaviour::Init(di::Optional<IArtTemplates> art) {
    if (!art || FramePrefix.empty()) {
        return;
    }
    Frames.clear();
    // The first missing number ends the strip, so pictures after a gap are not loaded.
    for (std::size_t i = 0; i < MaxFrames; ++i) {
        auto sprite = art->LoadSprite(FramePrefix + std::to_string(i));
        if (!sprite) {
            break;
        }
        Frames.push_back(std::move(*sprite));
    }
}

void AnglePictureStripBehaviour::Start() {
    if (Turntable == nullptr) {
        // The search starts at its own object and climbs, so the nearest stand wins; one set
        // beforehand is kept.
        for (engine::GameObject* object = &GetGameObject(); object != nullptr && Turntable == nullptr;
             object = object->GetParent()) {
            Turntable = object->GetComponent<YachtTurntableBehaviour>();
        }
    }
}

void AnglePictureStripBehaviour::LateUpdate(float) {
    Show(Turntable != nullptr ? Turntable->GetAngle() : 0.0f);
}

float YachtBackgroundScaleBehaviour::ScaleFor(float aspect) {
    if (!(aspect > TargetAspect)) {
        return 1.0f;
    }
    // At 0.75 this is 0.75 * 0.82 / 0.4622 = 1.33; at 0.5 it would be 0.89, so the floor of 1
    // holds. Growth begins near 0.564.
    return std::max(1.0f, aspect * WideningFactor / TargetAspect);
}

void YachtBackgroundScaleBehaviour::Update(float) {
    if (Target == nullptr) {
        return;
    }
    const engine::Vector2 screen = GetEngine().GetCanvasSize();
    const float scale = screen.Y > 0.0f ? ScaleFor(screen.X / screen.Y) : 1.0f;
    Target->SetLocalScale({scale, scale});
}

void YachtModelCreatingBehaviour::Init(di::Optional<IArtTemplates> art,
                                       std::shared_ptr<ProjectUtils::IGameObjectFactory> factory) {
    m_Art = std::move(art);
    m_Factory = std::move(factory);
    DebugUtils::Assert::IsNotNull(m_Factory);
}

void YachtModelCreatingBehaviour::Start() {
    Create(YachtModel, YachtPlaceholder);
    Create(WaterModel, WaterPlaceholder);
}

void YachtModelCreatingBehaviour::Create(std::string_view model, engine::GameObject* placeholder) {
    if (placeholder == nullptr || !m_Art || !m_Factory) {
        return;
    }
    const std::string path = m_Art->LoadTemplate(model);
    if (path.empty()) {
        return;
    }
    // Made under its place holder, where the template placed it.
    m_Factory->Create(path, placeholder);
}

void YachtRotateBehaviour::OnEnable() {
    if (Turntable != nullptr) {
        Turntable->PlayAnimation();
    }
}

void YachtRotateBehaviour::OnPointerDown(const engine::widgets::PointerEventData&) {
    if (Turntable == nullptr) {
        return;
    }
    m_Pressed = true;
    // Cancels a pending resume, or a second press within the delay would see the stand start
    // turning under the finger.
    m_TimeToResumeAnimation = 0.0f;
    m_FixedAngle = Turntable->GetAngle();
    Turntable->StopAnimation();
}

void YachtRotateBehaviour::OnDrag(const engine::widgets::PointerEventData& e) {
    if (!m_Pressed || Turntable == nullptr || Sensitivity == 0.0f) {
        return;
    }
    // Measured from the press, not from the last drag, so repeated events don't add up: 100 points
    // to the right at 2 per degree is 50 degrees back.
    Turntable->SetAngle(m_FixedAngle - (e.Position.X - e.PressPosition.X) / Sensitivity);
}

void YachtRotateBehaviour::OnPointerUp(const engine::widgets::PointerEventData&) {
    m_Pressed = false;
    if (Turntable != nullptr) {
        m_TimeToResumeAnimation = TimeToResumeAnimation;
    }
}

void YachtRotateBehaviour::Update(float deltaTime) {
    if (m_TimeToResumeAnimation <= 0.0f) {
        return;
    }
    m_TimeToResumeAnimation -= deltaTime;
    // Happens once per release, because the spent timer makes the next update return early.
    if (m_TimeToResumeAnimation <= 0.0f && Turntable != nullptr) {
        Turntable->PlayAnimation();
    }
}

}  // namespace GameCollection
