#include "ui/calendar/CalendarAnimationBehaviour.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/TweenManager.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "util/ui/kit/ScreenKit.h"

namespace CalendarAnimation {

void CalendarAnimationBehaviour::Init(di::Optional<GameCore::LifeTime> lifeTime,
                                      di::Optional<GameCore::CalendarReporter> reporter,
                                      di::Optional<GameView::IBoosterManager> boosterManager) {
    m_InfoProvider = std::move(lifeTime);
    m_Reporter = std::move(reporter);
    m_BoosterManager = std::move(boosterManager);
}

void CalendarAnimationBehaviour::Awake() {
    if (m_Reporter) {
        // Kept while disabled too, so a hidden calendar still turns its year.
        m_Subscription = m_Reporter->BeginingOfYearEvent().Subscribe([this] { PlayAnimation(); });
    }
}

void CalendarAnimationBehaviour::OnDestroy() {
    m_Subscription.Reset();
}

void CalendarAnimationBehaviour::PlayAnimation() {
    SetTexts();
    const bool immortal = m_BoosterManager && m_BoosterManager->IsActive(ImmortalBooster);
    if (!immortal && m_Animator) {
        m_Animator->Play(m_ActiveStateHash, 0, 0.0f);
    }
}

void CalendarAnimationBehaviour::SetTexts() {
    if (!m_InfoProvider) {
        return;
    }
    const std::uint32_t years = GameCore::LifeEnergy::ToYears(m_InfoProvider->GetLifeEnergy());
    if (m_CalendarText) {
        m_CalendarText->SetText(std::to_string(years));
    }
    if (m_PaperText) {
        m_PaperText->SetText(std::to_string(years + 1));
    }
}

namespace {

namespace tw = engine::tween;
using ScreenKit::PlaceCentred;

constexpr ScreenKit::TextStyle NumberText =
    ScreenKit::TextStyle{.Size = 34, .Colour = {0x30, 0x30, 0x30, 0xFF}}.Centred();

// The year's number on a sheet of the calendar.
engine::widgets::Text* AddNumber(engine::GameObject& sheet) {
    engine::GameObject* label = sheet.CreateChild("Text");
    PlaceCentred(*label, 0.0f, -6.0f, 80.0f, 50.0f);
    return ScreenKit::Label(*label, NumberText);
}

void BuildCalendar(engine::GameObject& root) {
    PlaceCentred(root, 0.0f, 0.0f, 90.0f, 90.0f);
    engine::GameObject* sheet = root.CreateChild("Sheet");
    PlaceCentred(*sheet, 0.0f, 0.0f, 90.0f, 90.0f);
    sheet->AddComponent<engine::widgets::Image>()->SetSprite("calendar_sheet");
    auto* calendarText = AddNumber(*sheet);
    engine::GameObject* paper = root.CreateChild("Paper");
    PlaceCentred(*paper, 0.0f, 0.0f, 90.0f, 90.0f);
    paper->AddComponent<engine::widgets::Image>()->SetSprite("calendar_paper");
    auto* paperText = AddNumber(*paper);
    auto* paperGroup = paper->AddComponent<engine::widgets::CanvasGroup>();
    paperGroup->SetAlpha(0.0f);
    engine::GameObject* top = root.CreateChild("Top");
    PlaceCentred(*top, 0.0f, 36.0f, 90.0f, 18.0f);
    top->AddComponent<engine::widgets::Image>()->SetSprite("calendar_top");

    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddClip(
        {std::string(CalendarAnimationBehaviour::m_ActiveStateName), CalendarTemplates::ActiveLength});
    engine::AnimatorState active;
    active.Name = std::string(CalendarAnimationBehaviour::m_ActiveStateName);
    active.Clip = active.Name;
    // The old year's paper shows over the sheet, then flies up and fades.
    active.OnEnter = [](engine::GameObject& object, float) {
        engine::GameObject* paperObject = object.FindChild("Paper");
        if (!paperObject) {
            return;
        }
        engine::RectTransform& rt = paperObject->GetRectTransform();
        auto* group = paperObject->GetComponent<engine::widgets::CanvasGroup>();
        tw::TweenManager::For(object.GetEngine()).Kill(&rt);
        tw::TweenManager::For(object.GetEngine()).Kill(group);
        rt.SetAnchoredPosition({0.0f, 0.0f});
        rt.SetLocalRotation(0.0f);
        group->SetAlpha(1.0f);
        const float half = CalendarTemplates::ActiveLength / 2.0f;
        tw::MoveAnchoredY(rt, 60.0f, half).SetDelay(half).SetEase(tw::Ease::InSine);
        tw::RotateTo(rt, 12.0f, half).SetDelay(half).SetEase(tw::Ease::InSine);
        tw::FadeTo(*group, &engine::widgets::CanvasGroup::GetAlpha, &engine::widgets::CanvasGroup::SetAlpha,
                   0.0f, half)
            .SetDelay(half);
    };
    controller->AddState(std::move(active));

    auto* animator = root.AddComponent<engine::Animator>();
    animator->SetController(controller);
    auto* calendar = root.AddComponent<CalendarAnimationBehaviour>();
    calendar->m_Animator = animator;
    calendar->m_CalendarText = calendarText;
    calendar->m_PaperText = paperText;
}

}  // namespace

void CalendarTemplates::Register(engine::Templates& templates) {
    templates.Register(std::string(CalendarPath), &BuildCalendar);
}

}  // namespace CalendarAnimation
