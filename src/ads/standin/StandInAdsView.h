#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "engine/Templates.h"
#include "engine/widgets/Text.h"
#include "frame/objects/IGameObjectFactory.h"
#include "platform/ads/StandInAdMediation.h"
#include "util/layout/ISafeArea.h"

namespace Ads {

// The "Test ad" over the whole window: it counts the show's seconds down, and its cross ends the
// show early.
class TestAdBehaviour final : public engine::Behaviour {
public:
    void Begin(float seconds, std::function<void()> closedEarly);
    void Close();
    float GetSecondsLeft() const { return m_SecondsLeft; }

    // Set with the template.
    engine::widgets::Text* CountdownLabel = nullptr;

protected:
    void Update(float) override;

private:
    void ShowCount();

    float m_SecondsLeft = 0.0f;
    std::function<void()> m_ClosedEarly;
};

// The stand-in's templates: "Prefabs/TestAd" and the placeholder banner "Prefabs/BannerStub".
struct StandInAdsTemplates {
    static constexpr std::string_view TestAdPath = "Prefabs/TestAd";
    static constexpr std::string_view BannerPath = "Prefabs/BannerStub";
    static constexpr std::string_view TestAdKey = "Ads/TestAd";
    static constexpr std::string_view TestBannerKey = "Ads/TestBanner";
    static void Register(engine::Templates& templates);
};

// What the window shows of the stand-in service: both objects are kept across scene loads and
// drawn over the scenes, the banner at the bottom of the device's safe area, its height in pixels
// (the screen is the canvas here: one pixel, one canvas unit).
class StandInAdsView final : public platform::IAdsStandInView {
public:
    StandInAdsView(std::shared_ptr<ProjectUtils::IGameObjectFactory> factory,
                   std::shared_ptr<const GraphicUtils::ISafeArea> deviceSafeArea);
    ~StandInAdsView() override;

    void ShowTestAd(bool rewarded, float seconds, std::function<void()> closedEarly) override;
    void HideTestAd() override;
    void SetBannerVisible(bool visible, float heightInPixels) override;

private:
    engine::GameObject* Make(std::string_view path, std::weak_ptr<void>& lifetime);

    std::shared_ptr<ProjectUtils::IGameObjectFactory> m_Factory;
    std::shared_ptr<const GraphicUtils::ISafeArea> m_SafeArea;
    engine::GameObject* m_TestAd = nullptr;
    std::weak_ptr<void> m_TestAdLifetime;
    engine::GameObject* m_Banner = nullptr;
    std::weak_ptr<void> m_BannerLifetime;
};

}  // namespace Ads
