/*
 * Lays out a tree of widgets from the root down. At an active object the fitter sizes its
 * rectangle first, then its group arranges the children, then the other layout controllers run,
 * and only then does the walk enter the children. Groups and controllers are handed the rebuilder
 * itself, through which they can ask for sizes and for the children that count. Sizes are kept in
 * m_Sizes for the length of a pass, so asking again at a deeper level costs one lookup.
 */
#include "engine/widgets/layout/LayoutRebuilder.h"

#include <algorithm>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/layout/ContentSizeFitter.h"
#include "engine/widgets/layout/ILayoutController.h"
#include "engine/widgets/layout/LayoutElement.h"
#include "engine/widgets/layout/LayoutGroup.h"

namespace engine::widgets {

namespace {

// First enabled component of the kind, or null. A disabled one counts as absent, so an object
// whose group is off is sized by its text instead.
template <class T>
T* Enabled(const GameObject& object) {
    for (T* component : object.GetComponents<T>()) {
        if (component->IsEnabled()) {
            return component;
        }
    }
    return nullptr;
}

}  // namespace

std::vector<GameObject*> LayoutRebuilder::LayoutChildren(GameObject& object) const {
    std::vector<GameObject*> result;
    for (int i = 0; i < object.GetChildCount(); ++i) {
        GameObject* child = object.GetChild(i);
        if (!child->IsActiveSelf()) {
            continue;
        }
        if (LayoutElement* element = Enabled<LayoutElement>(*child);
            element != nullptr && element->GetIgnoreLayout()) {
            continue;
        }
        result.push_back(child);
    }
    return result;
}

LayoutSizes LayoutRebuilder::GetSizes(GameObject& object) {
    if (auto found = m_Sizes.find(&object); found != m_Sizes.end()) {
        return found->second;
    }
    LayoutSizes sizes;
    if (LayoutGroup* group = Enabled<LayoutGroup>(object)) {
        sizes = group->CalculateSizes(*this);
    } else if (Text* text = Enabled<Text>(object)) {
        sizes.Preferred = text->GetPreferredSize(m_Measurer);
    }
    // A negative field means not set and keeps the computed value; zero is a real override. Each
    // axis is decided alone.
    if (LayoutElement* e = Enabled<LayoutElement>(object)) {
        if (e->MinWidth >= 0.0f)
            sizes.Min.X = e->MinWidth;
        if (e->MinHeight >= 0.0f)
            sizes.Min.Y = e->MinHeight;
        if (e->PreferredWidth >= 0.0f)
            sizes.Preferred.X = e->PreferredWidth;
        if (e->PreferredHeight >= 0.0f)
            sizes.Preferred.Y = e->PreferredHeight;
        if (e->FlexibleWidth >= 0.0f)
            sizes.Flexible.X = e->FlexibleWidth;
        if (e->FlexibleHeight >= 0.0f)
            sizes.Flexible.Y = e->FlexibleHeight;
    }
    // Preferred is never below the minimum: a minimum of 50 with a preferred 30 gives 50.
    sizes.Preferred = {std::max(sizes.Min.X, sizes.Preferred.X), std::max(sizes.Min.Y, sizes.Preferred.Y)};
    m_Sizes[&object] = sizes;
    return sizes;
}

void LayoutRebuilder::Rebuild(GameObject& root) {
    // Keys are plain object addresses, so entries of an earlier pass could be outdated or belong
    // to an object that is gone.
    m_Sizes.clear();
    Apply(root);
}

void LayoutRebuilder::Apply(GameObject& object) {
    if (!object.IsActiveSelf()) {
        return;
    }
    if (ContentSizeFitter* fitter = Enabled<ContentSizeFitter>(object)) {
        RectTransform& rt = object.GetRectTransform();
        LayoutSizes sizes = GetSizes(object);
        Vector2 parent = rt.GetParentRect().Size();
        Vector2 delta = rt.GetSizeDelta();
        for (int axis = 0; axis < 2; ++axis) {
            ContentSizeFitter::FitMode mode =
                axis == 0 ? fitter->GetHorizontalFit() : fitter->GetVerticalFit();
            if (mode == ContentSizeFitter::FitMode::Unconstrained) {
                continue;
            }
            float wanted =
                Axis(mode == ContentSizeFitter::FitMode::MinSize ? sizes.Min : sizes.Preferred, axis);
            float anchorSpan = Axis(rt.GetAnchorMax(), axis) - Axis(rt.GetAnchorMin(), axis);
            // The anchors already supply a share of the parent's size and the delta only adds the
            // rest: with anchors 0 to 1, a parent of 200 and 150 wanted, the delta is -50.
            Axis(delta, axis) = wanted - anchorSpan * Axis(parent, axis);
        }
        rt.SetSizeDelta(delta);
    }
    if (LayoutGroup* group = Enabled<LayoutGroup>(object)) {
        group->Arrange(*this);
    }
    for (ILayoutController* controller : object.GetComponents<ILayoutController>()) {
        const auto* behaviour = dynamic_cast<const Behaviour*>(controller);
        // A controller that is not a Behaviour has no enabled flag to check, so it runs.
        if (behaviour == nullptr || behaviour->IsEnabled()) {
            controller->SetLayout(*this);
        }
    }
    // Goes through children that ignore layout too: their parent does not place them, but their
    // own subtrees still need layout.
    for (int i = 0; i < object.GetChildCount(); ++i) {
        Apply(*object.GetChild(i));
    }
}

}  // namespace engine::widgets
