#pragma once

#include "engine/Behaviour.h"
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

}  // namespace ProjectUtils
