/*
 * Holds small independent UI behaviours: a slider with a minimum fill, a background fitted to a
 * text, a refresher driven by the game date, the coins reward dialog with its icon table, and a
 * button sound. They share no state. Most tolerate absent dependencies by skipping the part that
 * needs them.
 */
#include "ui/small/SmallComponents.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "util/localization/LocalizedTextExtension.h"
#include "values/Assert.h"

void SingleImageSlider::SetValue01(float value, bool animate) {
    if (!m_Slider) {
        return;
    }
    // With the default tilt 0 is shown as 0.06, 0.5 as 0.53 and 1 as 1. The input is not clamped.
    const float shown = GetShownValue(value);
    if (!animate) {
        m_Slider->SetValue(shown);
        return;
    }
    // A repeated request for the same target lets the running slide go on instead of restarting
    // it. The initial -1 lies below what inputs from 0 to 1 can give, so the first request passes.
    if (shown == m_AnimateTo) {
        return;
    }
    m_AnimateTo = shown;
    m_Tween.Kill();
    engine::widgets::Slider* slider = m_Slider;
    m_Tween = engine::tween::TweenManager::For(GetEngine())
                  .To([slider] { return slider->GetValue(); }, [slider](float v) { slider->SetValue(v); },
                      shown, Duration)
                  .SetTarget(slider)
                  .SetLink(GetGameObject());
}

void TextSizeFitter::OnEnable() {
    // Follow and Differs use both pointers unchecked, so the routine must not start without them.
    if (m_TextHolderRectTransform && m_TargetRectTransform) {
        StartRoutine(Follow());
    }
}

// Compares squared distance, so 1e-10 means a difference of about 0.00001. Only the size is
// tested; the position is copied along when a size change wakes the loop.
bool TextSizeFitter::Differs() const {
    const engine::Vector2 wanted = m_TextHolderRectTransform->GetSizeDelta() + m_ExtraPadding;
    const engine::Vector2 size = m_TargetRectTransform->GetSizeDelta();
    const float dx = size.X - wanted.X;
    const float dy = size.Y - wanted.Y;
    return dx * dx + dy * dy >= 1e-10f;
}

// Copies before it first waits, so the background fits from the first run. The copy makes Differs
// false, and the routine then rests until the text's size changes.
engine::Routine TextSizeFitter::Follow() {
    while (true) {
        m_TargetRectTransform->SetAnchoredPosition(m_TextHolderRectTransform->GetAnchoredPosition());
        m_TargetRectTransform->SetSizeDelta(m_TextHolderRectTransform->GetSizeDelta() + m_ExtraPadding);
        co_yield engine::WaitUntil{[this] { return Differs(); }};
    }
}

namespace GameView {

// Collects the components once; those added later are not refreshed. In Single mode with none
// found the list stays empty.
void DailyUpdatorBehaviour::Start() {
    switch (m_Mode) {
        case Mode::Single:
            if (auto* component = GetGameObject().GetComponent<ProjectUtils::IUpdateComponent>()) {
                m_UpdateComponents.push_back(component);
            }
            break;
        case Mode::All:
            m_UpdateComponents = GetGameObject().GetComponents<ProjectUtils::IUpdateComponent>();
            break;
        case Mode::Recursive:
            m_UpdateComponents =
                GetGameObject().GetComponentsInChildren<ProjectUtils::IUpdateComponent>(true);
            break;
    }
    for (ProjectUtils::IUpdateComponent* component : m_UpdateComponents) {
        component->UpdateView(false);
    }
}

void DailyUpdatorBehaviour::Update(float) {
    if (!m_Calendar) {
        return;
    }
    const GameCore::GameDate date = m_Calendar->GetCurrentDate();
    // No date is stored at first, so the first update with a calendar also refreshes. After that
    // any different date does, and a jump over several days gives one refresh.
    if (m_CurrentValue && *m_CurrentValue == date) {
        return;
    }
    m_CurrentValue = date;
    for (ProjectUtils::IUpdateComponent* component : m_UpdateComponents) {
        component->UpdateView(true);
    }
}

CoinsRewardIconSpriteAtlas::CoinsRewardIconSpriteAtlas(
    std::string path, std::string defaultSpriteName,
    const std::vector<std::pair<ProjectUtils::BigNumber, std::string>>& spriteNames)
    : m_Path(std::move(path)) {
    // Checks the member, because the parameter has been moved from.
    DebugUtils::Assert::IsNotEmpty(m_Path);
    // The entry at 0 gives amounts below the first listed one a name to fall back on.
    m_SpriteNames.Add(ProjectUtils::BigNumber(0.0), defaultSpriteName);
    for (const auto& [amount, name] : spriteNames) {
        m_SpriteNames.Add(amount, name);
    }
}

// With the default table 9,999 gives "Icons/Premium/Coins1" and 150,000 gives
// "Icons/Premium/Coins3".
std::string CoinsRewardIconSpriteAtlas::GetIconSprite(ProjectUtils::BigNumber amount) const {
    DebugUtils::Assert::IsTrue(amount > ProjectUtils::BigNumber(0.0));
    return m_Path + "/" + m_SpriteNames.Get(amount);
}

std::shared_ptr<CoinsRewardIconSpriteAtlas> CoinsRewardIconSpriteAtlas::CreateDefault() {
    using ProjectUtils::BigNumber;
    return std::make_shared<CoinsRewardIconSpriteAtlas>(
        "Icons/Premium", "Coins1",
        std::vector<std::pair<BigNumber, std::string>>{{BigNumber(10000), "Coins2"},
                                                       {BigNumber(100000), "Coins3"},
                                                       {BigNumber(200000), "Coins3"},
                                                       {BigNumber(500000), "Coins4"},
                                                       {BigNumber(1000000), "Coins5"}});
}

void CoinsRewardDialogBehaviour::Init(di::Optional<LocalizationUtils::Localization> localization,
                                      di::Optional<CoinsRewardIconSpriteAtlas> atlas,
                                      di::Optional<ProjectUtils::UpdateDispatcher> dispatcher) {
    m_Localization = std::move(localization);
    m_Atlas = std::move(atlas);
    m_UpdateDispatcher = std::move(dispatcher);
}

// Text and icon are filled independently, each when its widget and its source are there. The
// amount must be above 0 when an icon is shown, as the atlas asserts it.
void CoinsRewardDialogBehaviour::SetCoinsCount(ProjectUtils::BigNumber coins) {
    if (m_Label && m_Localization) {
        const TextUtils::FormatArg args[] = {TextUtils::FormatArg(coins)};
        m_Label->SetText(
            LocalizationUtils::LocalizedTextExtension::Format(*m_Localization, m_TextFormat, args));
    }
    if (m_Icon && m_Atlas) {
        m_Icon->SetSprite(m_Atlas->GetIconSprite(coins));
    }
    // Kept even if nothing could be shown, since OnDisable decides by it whether to post an
    // update.
    m_CoinsCount = coins;
}

void CoinsRewardDialogBehaviour::OnDisable() {
    if (m_CoinsCount > ProjectUtils::BigNumber(0.0) && m_UpdateDispatcher) {
        m_UpdateDispatcher->Post();
    }
}

}  // namespace GameView

// Adds to the listeners already there, so calling it twice with the same callback runs it twice
// per click.
void ButtonExtention::AddClickCallback(engine::widgets::Button& button, std::function<void()> callback) {
    button.OnClick.AddListener(std::move(callback));
}

void BetButtonClick::Start() {
    auto* button = GetComponent<engine::widgets::Button>();
    if (!button) {
        return;
    }
    ButtonExtention::AddClickCallback(*button, [this] {
        // Tested at each click, not in Start, so the button works silently without a sound
        // controller.
        if (m_Sound) {
            m_Sound->PlaySound(Quenby::Audio::SoundName::CasinoBet);
        }
    });
}
