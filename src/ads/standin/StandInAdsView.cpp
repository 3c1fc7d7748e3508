#include "ads/standin/StandInAdsView.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "util/ui/kit/ScreenKit.h"

namespace Ads {

namespace {

using engine::GameObject;

constexpr engine::Rgba White{0xFF, 0xFF, 0xFF, 0xFF};
constexpr ScreenKit::TextStyle Title =
    ScreenKit::TextStyle{.Size = 40, .Colour = White}.Centred().WithRaycastTarget(false);
constexpr ScreenKit::TextStyle Count = Title.WithSize(64);
constexpr ScreenKit::TextStyle BannerText = Title.WithSize(24).WithColour({0xDD, 0xDD, 0xDD, 0xFF});

void BuildTestAd(GameObject& root) {
    ScreenKit::Stretch(root);
    auto* cover = ScreenKit::Icon(root);
    cover->SetColour({0x1E, 0x1E, 0x28, 0xF4});
    auto* ad = root.AddComponent<TestAdBehaviour>();
    ScreenKit::Translate(*ScreenKit::AddLabel(root, "Title", {20.0f, 300.0f, 350.0f, 60.0f}, Title),
                         StandInAdsTemplates::TestAdKey);
    ad->CountdownLabel = ScreenKit::AddLabel(root, "Countdown", {20.0f, 380.0f, 350.0f, 90.0f}, Count);
    engine::widgets::Button* close =
        ScreenKit::AddButton(root, "Close", {326.0f, 24.0f, 44.0f, 44.0f}, "button");
    ScreenKit::AddCaption(*close, Title.WithSize(24))->SetText("\xE2\x9C\x95");
    // Capturing the raw pointer works because the component belongs to root, and the listener is
    // bound to root's lifetime.
    close->OnClick.AddListener(root.GetLifetime(), [ad] { ad->Close(); });
}

// The root gets no position here; SetBannerVisible places it on every call that finds a banner.
void BuildBannerStub(GameObject& root) {
    auto* panel = ScreenKit::Icon(root);
    panel->SetColour({0x30, 0x30, 0x36, 0xFF});
    // The banner takes no touches, so what lies under it can still be pressed.
    panel->SetRaycastTarget(false);
    GameObject& label = *root.CreateChild("Label");
    ScreenKit::Stretch(label);
    ScreenKit::Translate(*ScreenKit::Label(label, BannerText), StandInAdsTemplates::TestBannerKey);
}

}  // namespace

void TestAdBehaviour::Begin(float seconds, std::function<void()> closedEarly) {
    m_SecondsLeft = seconds;
    m_ClosedEarly = std::move(closedEarly);
    // Shown at once, so a reused ad doesn't display the last show's number until the next Update.
    ShowCount();
}

void TestAdBehaviour::Close() {
    // The callback is taken out before it runs, so a second press does nothing, and the callback
    // may itself call HideTestAd or Begin without destroying the function being executed.
    if (auto closed = std::exchange(m_ClosedEarly, nullptr)) {
        closed();
    }
}

void TestAdBehaviour::Update(float) {
    // The show runs on real time, whatever the game's speed.
    m_SecondsLeft =
        std::max(0.0f, m_SecondsLeft - GetGameObject().GetEngine().GetTime().GetUnscaledDeltaTime());
    ShowCount();
}

void TestAdBehaviour::ShowCount() {
    if (CountdownLabel != nullptr) {
        // Rounded up, so 4.2 seconds left reads 5 and 0 appears only once the time has run out.
        CountdownLabel->SetText(std::to_string(static_cast<int>(std::ceil(m_SecondsLeft))));
    }
}

void StandInAdsTemplates::Register(engine::Templates& templates) {
    templates.Register(std::string(TestAdPath), &BuildTestAd);
    templates.Register(std::string(BannerPath), &BuildBannerStub);
}

StandInAdsView::StandInAdsView(std::shared_ptr<ProjectUtils::IGameObjectFactory> factory,
                               std::shared_ptr<const GraphicUtils::ISafeArea> deviceSafeArea)
    : m_Factory(std::move(factory)), m_SafeArea(std::move(deviceSafeArea)) {}

StandInAdsView::~StandInAdsView() = default;

// Returns null when there is no factory or it creates nothing, and then leaves the lifetime as it
// was, so the next call tries again.
GameObject* StandInAdsView::Make(std::string_view path, std::weak_ptr<void>& lifetime) {
    GameObject* object = m_Factory ? m_Factory->Create(path) : nullptr;
    if (object != nullptr) {
        object->MarkPersistent();
        lifetime = object->GetLifetime();
    }
    return object;
}

void StandInAdsView::ShowTestAd(bool, float seconds, std::function<void()> closedEarly) {
    // A lifetime that was never set also counts as expired, so this covers both the first show and
    // an object destroyed since.
    if (m_TestAdLifetime.expired()) {
        m_TestAd = Make(StandInAdsTemplates::TestAdPath, m_TestAdLifetime);
    }
    if (m_TestAd == nullptr) {
        return;
    }
    m_TestAd->SetActive(true);
    // The last sibling is drawn on top, above a banner created later under the same parent.
    m_TestAd->SetAsLastSibling();
    if (auto* ad = m_TestAd->GetComponent<TestAdBehaviour>()) {
        ad->Begin(seconds, std::move(closedEarly));
    }
}

void StandInAdsView::HideTestAd() {
    if (!m_TestAdLifetime.expired() && m_TestAd != nullptr) {
        if (auto* ad = m_TestAd->GetComponent<TestAdBehaviour>()) {
            // Drops the callback without calling it: hiding is not an early close.
            ad->Begin(0.0f, nullptr);
        }
        m_TestAd->SetActive(false);
    }
}

void StandInAdsView::SetBannerVisible(bool visible, float heightInPixels) {
    if (m_BannerLifetime.expired()) {
        // The object is gone, so the old pointer must not be used again. Hiding a banner that
        // doesn't exist creates none.
        m_Banner = nullptr;
        if (!visible) {
            return;
        }
        m_Banner = Make(StandInAdsTemplates::BannerPath, m_BannerLifetime);
    }
    if (m_Banner == nullptr) {
        return;
    }
    m_Banner->SetActive(visible);
    const engine::Rect area = m_SafeArea ? m_SafeArea->GetSafeAreaInPixels() : engine::Rect{};
    engine::RectTransform& rect = m_Banner->GetRectTransform();
    if (area.Width <= 0.0f) {
        // No safe area known: across the whole bottom.
        rect.SetAnchorMin({0.0f, 0.0f});
        rect.SetAnchorMax({1.0f, 0.0f});
        rect.SetPivot({0.5f, 0.0f});
        rect.SetAnchoredPosition({0.0f, 0.0f});
        rect.SetSizeDelta({0.0f, heightInPixels});
        return;
    }
    // With both anchors on one corner, the size delta is the actual size. A safe area at X 0, Y 34
    // and 390 wide with a height of 50 puts the banner from (0, 34) to (390, 84).
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({0.0f, 0.0f});
    rect.SetPivot({0.0f, 0.0f});
    rect.SetAnchoredPosition({area.X, area.Y});
    rect.SetSizeDelta({area.Width, heightInPixels});
}

}  // namespace Ads
