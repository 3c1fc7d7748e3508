#pragma once

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "frame/IUpdateDispatcher.h"

namespace ProjectUtils {

// The base of every view that follows the model: it observes the update dispatcher exactly while
// it has started, is active and enabled and not paused, and refreshes itself on every way into
// that condition (unanimated on start and enable, animated on a post and on the last resume).
class ObserverBehaviour : public engine::Behaviour, public IUpdateDispatcher::IObserver {
public:
    ~ObserverBehaviour() override;

    // Nested: each pause needs its resume. Resume only after a pause.
    void PauseUpdates();
    void ResumeUpdates();

    void OnUpdate() override;

    bool IsStarted() const { return m_Started; }
    bool IsPaused() const { return m_PauseCounter > 0; }

protected:
    virtual int ObservePriority() const { return 0; }
    // The dispatcher to observe, or null: then only start, enable and resume refresh the view.
    virtual IUpdateDispatcher* Dispatcher() const = 0;
    virtual void UpdateView(bool animated) = 0;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Also for derived destructors that own the dispatcher they observe.
    void Unsubscribe();

private:
    void Subscribe();

    bool m_Started = false;
    int m_PauseCounter = 0;
    // The dispatcher subscribed to, so that leaving always reaches the one joined.
    IUpdateDispatcher* m_Subscribed = nullptr;
};

// A screen component refreshed by an updater on its object instead of observing on its own.
class IUpdateComponent {
public:
    virtual ~IUpdateComponent() = default;
    virtual void UpdateView(bool animated) = 0;
};

// Refreshes the update component on its own object.
class ObserverUpdaterBehaviour : public ObserverBehaviour {
public:
    ~ObserverUpdaterBehaviour() override { Unsubscribe(); }
    void Init(std::shared_ptr<IUpdateDispatcher> dispatcher) { m_Dispatcher = std::move(dispatcher); }
    void SetObservePriority(int priority) { m_ObservePriority = priority; }

    void UpdateView(bool animated) override;

protected:
    int ObservePriority() const override { return m_ObservePriority; }
    IUpdateDispatcher* Dispatcher() const override { return m_Dispatcher.get(); }
    void Start() override;

private:
    std::shared_ptr<IUpdateDispatcher> m_Dispatcher;
    int m_ObservePriority = 0;
    IUpdateComponent* m_UpdateComponent = nullptr;
};

// Refreshes every update component of its object and its subtree, inactive ones included, in
// hierarchy order as found at the first start.
class ObserverUpdaterAllBehaviour : public ObserverBehaviour {
public:
    ~ObserverUpdaterAllBehaviour() override { Unsubscribe(); }
    void Init(std::shared_ptr<IUpdateDispatcher> dispatcher) { m_Dispatcher = std::move(dispatcher); }

    void UpdateView(bool animated) override;

protected:
    IUpdateDispatcher* Dispatcher() const override { return m_Dispatcher.get(); }
    void Start() override;

private:
    std::shared_ptr<IUpdateDispatcher> m_Dispatcher;
    std::vector<IUpdateComponent*> m_UpdateComponents;
};

}  // namespace ProjectUtils
