/*
 * Builds the calendar object in code: the sheet, the paper over it, the top strip, and an animator
 * with one state. Entering that state runs the flip as tweens, while the clip supplies only a name
 * and a length. The behaviour is added last and given the animator and both texts, so a new year's
 * event can reach all of them.
 */
#include "ui/calendar/CalendarTemplates.h"

#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/animator/Animator.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/TweenManager.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "ui/calendar/CalendarAnimationBehaviour.h"
#include "util/ui/kit/ScreenKit.h"

namespace CalendarAnimation {

namespace {

namespace tw = engine::tween;
using ScreenKit::AddCentred;

constexpr ScreenKit::TextStyle NumberText =
    ScreenKit::TextStyle{.Size = 34, .Colour = {0x30, 0x30, 0x30, 0xFF}}.Centred();

void BuildCalendar(engine::GameObject& root) {
    ScreenKit::PlaceCentred(root, 0.0f, 0.0f, 90.0f, 90.0f);
    // Each sheet carries the year's number a little below its middle.
    engine::GameObject& sheet = AddCentred(root, "Sheet", 0.0f, 0.0f, 90.0f, 90.0f);
    ScreenKit::Icon(sheet, "calendar_sheet");
    auto* calendarText = ScreenKit::Label(AddCentred(sheet, "Text", 0.0f, -6.0f, 80.0f, 50.0f), NumberText);
    engine::GameObject& paper = AddCentred(root, "Paper", 0.0f, 0.0f, 90.0f, 90.0f);
    ScreenKit::Icon(paper, "calendar_paper");
    auto* paperText = ScreenKit::Label(AddCentred(paper, "Text", 0.0f, -6.0f, 80.0f, 50.0f), NumberText);
    auto* paperGroup = paper.AddComponent<engine::widgets::CanvasGroup>();
    // The paper stays invisible until the first flip; entering the state makes it opaque.
    paperGroup->SetAlpha(0.0f);
    ScreenKit::Icon(AddCentred(root, "Top", 0.0f, 36.0f, 90.0f, 18.0f), "calendar_top");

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
        // A flip may start while the last one is still running. Its tweens are stopped first, or
        // they would go on moving and fading the paper after the reset below.
        tw::TweenManager::For(object.GetEngine()).Kill(&rt);
        tw::TweenManager::For(object.GetEngine()).Kill(group);
        // The last flip left the paper raised, turned and transparent, so each one starts by
        // putting it back flat over the sheet.
        rt.SetAnchoredPosition({0.0f, 0.0f});
        rt.SetLocalRotation(0.0f);
        group->SetAlpha(1.0f);
        // With a length of 0.8 the paper rests for 0.4 seconds so the old year can be read, then
        // rises, turns and fades together during the other 0.4. Delay and duration add up to the
        // clip's length, so a new length needs no other change here.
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
    // The animator and the texts are plain pointers into this same object tree, so the behaviour
    // does not own them.
    calendar->m_Animator = animator;
    calendar->m_CalendarText = calendarText;
    calendar->m_PaperText = paperText;
}

}  // namespace

// Only stores the builder under its path, so this has to run before a calendar is created from
// that path.
void CalendarTemplates::Register(engine::Templates& templates) {
    templates.Register(std::string(CalendarPath), &BuildCalendar);
}

}  // namespace CalendarAnimation
