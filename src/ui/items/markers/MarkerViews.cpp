/*
 * Turns the yes or no of the markers set into badges that show, wobble or flash for a while.
 * UpdateView asks the set by name, and the plain and group views pass the answer to Show, which
 * switches the badge and its wobble together. A cell's item reaches its marker through
 * NewBadgeBehaviour and SetMarker. The templates build a holder that carries the views and, inside
 * it, the badge that is switched on and off, so hiding the badge does not disable the views.
 */
#include "ui/items/markers/MarkerViews.h"

#include <algorithm>
#include <utility>

#include "engine/tween/Shortcuts.h"
#include "engine/tween/TweenManager.h"
#include "engine/widgets/Image.h"
#include "ui/small/ViewLayout.h"

namespace Markers {

namespace {

engine::tween::Tween Swing(engine::RectTransform& target, float degrees, float duration) {
    return engine::tween::RotateTo(target, degrees, duration).SetEase(engine::tween::Ease::OutSine);
}

// Shows target and runs animation exactly while marked.
void Show(bool marked, engine::GameObject* target, MarkerAnimationBehaviour* animation) {
    if (target != nullptr) {
        target->SetActive(marked);
    }
    // Reached on each refresh, changed or not: RunAnimation ignores a call while the wobble runs,
    // so a badge that stays on is not thrown back to the start of its round.
    if (animation != nullptr) {
        if (marked) {
            animation->RunAnimation();
        } else {
            animation->StopAnimation();
        }
    }
}

}  // namespace

void MarkerAnimationBehaviour::RunAnimation() {
    // A parked cell gets its item while inactive: it starts swinging once it shows again.
    if (m_Animation.IsActive() || m_Target == nullptr || !IsActiveAndEnabled()) {
        return;
    }
    const AnimationSettings& settings = m_UseCustomAnimation ? m_CustomAnimation : DefaultAnimation;
    const float rotation = settings.Rotation;
    const float half = settings.Duration * 0.5f;
    const float quarter = settings.Duration * 0.25f;
    engine::tween::Sequence sequence = engine::tween::TweenManager::For(GetEngine()).CreateSequence();
    // The pause is part of the sequence, so it comes back with each loop. With the defaults (7.5
    // degrees, 0.5 s, 2 repeats, 2.5 s) a round is 2.5 s still, then legs of 0.125, 0.25, 0.25,
    // 0.25 and 0.125 s: 1 s of movement, Duration times RepeatsCount.
    sequence.AppendInterval(settings.RepeatCooldown);
    sequence.Append(Swing(*m_Target, rotation, quarter));
    sequence.Append(Swing(*m_Target, -rotation, half));
    // Starts at 1 because the first swing is already appended above; a count of 0 or 1 gives that
    // one swing.
    for (int i = 1; i < settings.RepeatsCount; ++i) {
        sequence.Append(Swing(*m_Target, rotation, half));
        sequence.Append(Swing(*m_Target, -rotation, half));
    }
    sequence.Append(Swing(*m_Target, 0.0f, quarter));
    sequence.SetLoops(-1).SetLink(GetGameObject());
    m_Animation = sequence;
}

void MarkerAnimationBehaviour::StopAnimation() {
    m_Animation.Kill();
    m_Animation = {};
    if (m_Target != nullptr) {
        // Killing the tween may leave the badge tilted in mid-swing, and the next round starts
        // from the angle it finds.
        m_Target->SetLocalRotation(0.0f);
    }
}

void MarkerBehaviour::SetMarker(std::string name) {
    m_Marker = std::move(name);
    // Refreshed at once, so a reused cell does not show the previous name's state until the next
    // post.
    UpdateView(false);
}

void MarkerBehaviour::UpdateView(bool) {
    m_IsOn = IsMarked(m_Marker);
    Show(m_IsOn, m_Target, m_Animation);
}

void MarkerGroupBehaviour::UpdateView(bool) {
    m_IsOn = std::any_of(m_Markers.begin(), m_Markers.end(),
                         [this](const std::string& name) { return IsMarked(name); });
    Show(m_IsOn, m_Target, m_Animation);
}

void MarkerTemporaryIndicatorBehaviour::UpdateView(bool animated) {
    const bool wasMarked = m_IsMarked;
    // Stored before the animated check, so a quiet refresh sets the baseline: a marker found on at
    // opening makes wasMarked true at the next post, and nothing flashes.
    m_IsMarked = IsMarked(m_Marker);
    if (!animated) {
        Hide();
        return;
    }
    if (!wasMarked && m_IsMarked) {
        // An earlier flash still waiting would hide the target in the middle of the new one.
        StopRoutine(m_Showing);
        if (m_Target != nullptr) {
            m_Target->SetActive(true);
        }
        m_Showing = StartRoutine(ShowFor(m_Duration));
    }
}

engine::Routine MarkerTemporaryIndicatorBehaviour::ShowFor(float seconds) {
    co_yield engine::WaitForSecondsRealtime{seconds};
    if (m_Target != nullptr) {
        m_Target->SetActive(false);
    }
}

void MarkerTemporaryIndicatorBehaviour::Hide() {
    StopRoutine(m_Showing);
    m_Showing = {};
    if (m_Target != nullptr) {
        // A stopped ShowFor never reaches its own hiding step, so the target is hidden here.
        m_Target->SetActive(false);
    }
}

void NewBadgeBehaviour::SetItem(ItemsView::ItemPtr item) {
    if (m_Marker != nullptr) {
        m_Marker->SetMarker(item != nullptr ? item->Name() : std::string());
    }
}

MarkerBehaviour* MarkerTemplates::AddMarker(engine::GameObject& parent, std::string markerName, float x,
                                            float y, float size) {
    engine::GameObject* holder = parent.CreateChild(std::string(ObjectName));
    GameView::ViewLayout::PlaceTopLeft(*holder, x, y, size, size);

    // Centred, so the wobble turns it about its middle.
    engine::GameObject* badge = holder->CreateChild(std::string(BadgeName));
    engine::RectTransform& rect = badge->GetRectTransform();
    rect.SetAnchorMin({0.5f, 0.5f});
    rect.SetAnchorMax({0.5f, 0.5f});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetAnchoredPosition({0.0f, 0.0f});
    rect.SetSizeDelta({size, size});
    badge->AddComponent<engine::widgets::Image>()->SetSprite(std::string(Sprite));
    // Hidden until the first UpdateView finds the marker on; the name is set below without a
    // refresh.
    badge->SetActive(false);

    auto* animation = holder->AddComponent<MarkerAnimationBehaviour>();
    animation->m_Target = &rect;
    auto* marker = holder->AddComponent<MarkerBehaviour>();
    marker->m_Marker = std::move(markerName);
    marker->m_Target = badge;
    marker->m_Animation = animation;
    return marker;
}

// The marker has an empty name until SetItem brings the cell's item.
MarkerBehaviour* MarkerTemplates::AddItemMarker(engine::GameObject& cell, float x, float y, float size) {
    MarkerBehaviour* marker = AddMarker(cell, std::string(), x, y, size);
    marker->GetGameObject().AddComponent<NewBadgeBehaviour>()->m_Marker = marker;
    return marker;
}

}  // namespace Markers
