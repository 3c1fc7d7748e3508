#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/routine/RoutineRunner.h"
#include "engine/tween/Tween.h"
#include "frame/IUpdateDispatcher.h"
#include "frame/objects/Injectable.h"
#include "ui/items/ItemsView.h"
#include "ui/items/markers/Markers.h"
#include "util/views/ObserverBehaviour.h"

namespace Markers {

// A badge that wobbles now and then to catch the eye.
class MarkerAnimationBehaviour final : public engine::Behaviour {
public:
    struct AnimationSettings {
        // Degrees either way.
        float Rotation = 0.0f;
        // Seconds of one swing there and back.
        float Duration = 0.0f;
        int RepeatsCount = 0;
        // Seconds of stillness before each round of swings.
        float RepeatCooldown = 0.0f;
    };
    static constexpr AnimationSettings DefaultAnimation{7.5f, 0.5f, 2, 2.5f};

    bool m_UseCustomAnimation = false;
    AnimationSettings m_CustomAnimation = DefaultAnimation;
    engine::RectTransform* m_Target = nullptr;

    // Nothing while it runs, without a target or while hidden.
    void RunAnimation();
    // Also puts the target straight again.
    void StopAnimation();
    bool IsRunning() const { return m_Animation.IsActive(); }

protected:
    void OnDisable() override { StopAnimation(); }
    void OnDestroy() override { m_Animation.Kill(); }

private:
    engine::tween::Sequence m_Animation;
};

// The base of the marker views: the one markers set, refreshed after the screen's ordinary views
// on every post.
template <class TSelf>
class MarkerObserver : public ProjectUtils::ObserverBehaviour, public ProjectUtils::Injectable<TSelf> {
public:
    static constexpr int ObserverPriority = 1;

    using Inject = di::Deps<di::Optional<IMarkersSet>, di::Optional<ProjectUtils::IUpdateDispatcher>>;
    ~MarkerObserver() override { this->Unsubscribe(); }
    void Init(di::Optional<IMarkersSet> markers, di::Optional<ProjectUtils::IUpdateDispatcher> dispatcher) {
        m_MarkersSet = std::move(markers);
        m_Dispatcher = std::move(dispatcher);
    }

protected:
    int ObservePriority() const override { return ObserverPriority; }
    ProjectUtils::IUpdateDispatcher* Dispatcher() const override { return m_Dispatcher.get(); }
    // Off without a set.
    bool IsMarked(std::string_view name) const {
        return m_MarkersSet != nullptr && m_MarkersSet->IsMarked(name);
    }

private:
    std::shared_ptr<const IMarkersSet> m_MarkersSet;
    std::shared_ptr<ProjectUtils::IUpdateDispatcher> m_Dispatcher;
};

// Shows its target, and runs its animation, exactly while its marker is on. Sits on an object that
// stays active: the target is another object.
class MarkerBehaviour final : public MarkerObserver<MarkerBehaviour> {
public:
    std::string m_Marker;
    engine::GameObject* m_Target = nullptr;
    MarkerAnimationBehaviour* m_Animation = nullptr;

    void SetMarker(std::string name);
    const std::string& Marker() const { return m_Marker; }
    bool IsOn() const { return m_IsOn; }

protected:
    void UpdateView(bool animated) override;

private:
    bool m_IsOn = false;
};

// One badge for several names: on while any of them is.
class MarkerGroupBehaviour final : public MarkerObserver<MarkerGroupBehaviour> {
public:
    std::vector<std::string> m_Markers;
    engine::GameObject* m_Target = nullptr;
    MarkerAnimationBehaviour* m_Animation = nullptr;

    bool IsOn() const { return m_IsOn; }

protected:
    void UpdateView(bool animated) override;

private:
    bool m_IsOn = false;
};

// Flashes its target for a while when its marker turns on during a post while the screen shows;
// a marker found on when the screen opens does not flash.
class MarkerTemporaryIndicatorBehaviour final : public MarkerObserver<MarkerTemporaryIndicatorBehaviour> {
public:
    std::string m_Marker;
    // Real seconds.
    float m_Duration = 1.0f;
    engine::GameObject* m_Target = nullptr;

    // Stops a running flash and hides the target.
    void Hide();
    bool IsShowing() const { return m_Showing.IsRunning(); }

protected:
    void UpdateView(bool animated) override;

private:
    engine::Routine ShowFor(float seconds);

    bool m_IsMarked = false;
    engine::RoutineHandle m_Showing;
};

// The new-item badge of a cell: its marker is the cell's item name.
class NewBadgeBehaviour final : public engine::Behaviour, public ItemsView::IItemComponent {
public:
    MarkerBehaviour* m_Marker = nullptr;

    void SetItem(ItemsView::ItemPtr item) override;
};

// The red dot badge the screens put on their buttons and cells.
struct MarkerTemplates {
    static constexpr std::string_view ObjectName = "Marker";
    static constexpr std::string_view BadgeName = "Badge";
    static constexpr std::string_view Sprite = "marker";
    static constexpr float DefaultSize = 28.0f;

    // A "Marker" child of parent, by its top-left corner in the parent, holding the marker view and
    // its wobble, with the dot "Badge" as the part that shows.
    static MarkerBehaviour* AddMarker(engine::GameObject& parent, std::string markerName, float x, float y,
                                      float size = DefaultSize);
    // The same, named after the cell's item.
    static MarkerBehaviour* AddItemMarker(engine::GameObject& cell, float x, float y,
                                          float size = DefaultSize);
    // A badge in the top right corner of a main-view layer's button, named after the layer (a
    // layer of a tab per category, the partners', lights for each); nothing for a layer that has
    // no markers.
    static void AddLayerMarker(engine::GameObject& button, std::string_view layerName,
                               float size = DefaultSize);
    // The marker names of a layer's button; empty for a layer that has none.
    static std::vector<std::string> LayerMarkers(std::string_view layerName);
    // A badge in the top right corner of a section tab of a layer of levels, the jobs
    // ("JobSection<n>"), or of a tab per category, the partners ("Marital", then "Lovers"); nothing
    // for another tag or index.
    static void AddSectionMarker(engine::GameObject& tab, std::string_view tag, int index,
                                 float size = DefaultSize);
    // Empty for none.
    static std::string SectionMarker(std::string_view tag, int index);
    // A top-right badge on for any of the names.
    static MarkerGroupBehaviour* AddCornerMarker(engine::GameObject& parent, std::vector<std::string> names,
                                                 float size = DefaultSize);
};

}  // namespace Markers
