#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "collections/yacht/IArtTemplates.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/pointer/IDragHandler.h"
#include "engine/widgets/pointer/IPointerDownHandler.h"
#include "engine/widgets/pointer/IPointerUpHandler.h"
#include "frame/objects/IGameObjectFactory.h"
#include "frame/objects/Injectable.h"

namespace GameCollection {

// A model turning on its stand: by itself, or held at an angle.
class ITurntable {
public:
    virtual ~ITurntable() = default;
    // An endless even turn from the angle it has.
    virtual void PlayAnimation() = 0;
    virtual void StopAnimation() = 0;
    virtual float GetAngle() const = 0;
    virtual void SetAngle(float degrees) = 0;
};

// The yacht's stand: a full turn every TurnSeconds while it plays.
class YachtTurntableBehaviour final : public engine::Behaviour, public ITurntable {
public:
    static constexpr float TurnSeconds = 20.0f;

    void PlayAnimation() override { m_Playing = true; }
    void StopAnimation() override { m_Playing = false; }
    float GetAngle() const override { return m_Angle; }
    void SetAngle(float degrees) override { m_Angle = degrees; }
    bool IsPlaying() const { return m_Playing; }

protected:
    void Update(float deltaTime) override;

private:
    float m_Angle = 0.0f;
    bool m_Playing = false;
};

// A model drawn as pictures taken around it: the picture shown is the one nearest the stand's
// angle. The frames are the bundle's pictures FramePrefix + 0, 1, ... as far as they go, the first
// at 0 degrees, evenly round the turn.
class AnglePictureStripBehaviour final : public engine::Behaviour,
                                         public ProjectUtils::Injectable<AnglePictureStripBehaviour> {
public:
    static constexpr std::size_t MaxFrames = 72;

    using Inject = di::Deps<di::Optional<IArtTemplates>>;
    void Init(di::Optional<IArtTemplates> art);

    engine::widgets::Image* Picture = nullptr;
    std::string FramePrefix;
    std::vector<std::string> Frames;

    // The stand above it that it follows; found when it starts.
    ITurntable* Turntable = nullptr;

    static std::size_t FrameOf(float degrees, std::size_t frames);
    void Show(float degrees);

protected:
    void Start() override;
    void LateUpdate(float deltaTime) override;
};

// Keeps the yacht's background covering screens wider than the one it was drawn for.
class YachtBackgroundScaleBehaviour final : public engine::Behaviour {
public:
    static constexpr float TargetAspect = 0.46220303f;
    static constexpr float WideningFactor = 0.82f;

    engine::RectTransform* Target = nullptr;

    static float ScaleFor(float aspect);

protected:
    void Update(float deltaTime) override;
};

// The yacht's and the water's models from the art bundle, each under its place holder.
class YachtModelCreatingBehaviour final : public engine::Behaviour,
                                          public ProjectUtils::Injectable<YachtModelCreatingBehaviour> {
public:
    static constexpr std::string_view YachtModel = "Yacht";
    static constexpr std::string_view WaterModel = "Water";

    using Inject = di::Deps<di::Optional<IArtTemplates>, ProjectUtils::IGameObjectFactory>;
    void Init(di::Optional<IArtTemplates> art, std::shared_ptr<ProjectUtils::IGameObjectFactory> factory);

    engine::GameObject* YachtPlaceholder = nullptr;
    engine::GameObject* WaterPlaceholder = nullptr;

protected:
    void Start() override;

private:
    void Create(std::string_view model, engine::GameObject* placeholder);

    di::Optional<IArtTemplates> m_Art;
    std::shared_ptr<ProjectUtils::IGameObjectFactory> m_Factory;
};

// Dragging across the yacht turns it; a second after the release it turns by itself again.
class YachtRotateBehaviour final : public engine::Behaviour,
                                   public engine::widgets::IPointerDownHandler,
                                   public engine::widgets::IPointerUpHandler,
                                   public engine::widgets::IDragHandler {
public:
    static constexpr float TimeToResumeAnimation = 1.0f;

    ITurntable* Turntable = nullptr;
    // Screen points per degree.
    float Sensitivity = 2.0f;

    void OnPointerDown(const engine::widgets::PointerEventData& e) override;
    void OnDrag(const engine::widgets::PointerEventData& e) override;
    void OnPointerUp(const engine::widgets::PointerEventData& e) override;

protected:
    void OnEnable() override;
    void Update(float deltaTime) override;

private:
    float m_TimeToResumeAnimation = 0.0f;
    float m_FixedAngle = 0.0f;
    bool m_Pressed = false;
};

}  // namespace GameCollection
