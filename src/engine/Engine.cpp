/*
 * Runs the frame and the callbacks that hang on it. Tick opens a dispatch scope, takes in queued
 * work and input, updates components, routines and tickers, renders, and last destroys objects and
 * compacts the lists. Components are raw pointers in creation order that know their own slots; a
 * removed one leaves a null, so loops running by index stay valid. Destroyed objects wait in a
 * graveyard until the outermost dispatch scope closes.
 */
#include "engine/Engine.h"

#include <algorithm>
#include <utility>

#include "engine/Component.h"
#include "engine/GameObject.h"

namespace engine {

// While an Invoke runs the entry is only emptied, because erasing would shift the entries under
// its index; the outermost Invoke drops the empty ones on its way out.
template <class F>
void Engine::HandlerList<F>::Remove(int id) {
    for (auto& entry : Entries) {
        if (entry.Id == id) {
            entry.Callback = nullptr;
        }
    }
    if (Running == 0) {
        std::erase_if(Entries, [](const Entry& e) { return !e.Callback; });
    }
}

template <class F>
template <class... Args>
void Engine::HandlerList<F>::Invoke(const Args&... args) {
    ++Running;
    // Handlers added by a running callback lie past this count and wait for the next Invoke.
    const std::size_t count = Entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (!Entries[i].Callback) {
            continue;
        }
        // The copy also keeps a callback alive that removes itself.
        F callback = Entries[i].Callback;  // the list may grow while it runs
        Guarded([&] { callback(args...); });
    }
    if (--Running == 0) {
        std::erase_if(Entries, [](const Entry& e) { return !e.Callback; });
    }
}

Engine::DispatchScope::DispatchScope(Engine& engine) : m_Engine(engine) {
    ++m_Engine.m_DispatchDepth;
}

Engine::DispatchScope::~DispatchScope() {
    if (--m_Engine.m_DispatchDepth == 0) {
        m_Engine.ReleaseBuried();
    }
}

Engine::Engine()
    : m_Routines(m_Time),
      m_Scenes(std::make_unique<SceneManager>(*this)),
      m_Templates(std::make_unique<Templates>(*this)) {}

// Has to happen before the members go: m_Components and m_Graveyard are declared after m_Scenes
// and so are destroyed before it, yet destroying objects uses them.
Engine::~Engine() {
    Shutdown();
}

void Engine::Shutdown() {
    {
        DispatchScope scope(*this);
        m_Routines.StopEverything();
        m_Scenes->DestroyAll();
        // Hooks run by DestroyAll may have started routines. Closing the scope then runs component
        // destructors, which may start more, hence the last call.
        m_Routines.StopEverything();
    }
    m_Routines.StopEverything();
}

void Engine::ReleaseBuried() {
    ++m_DispatchDepth;  // destructors of components may destroy more
    while (!m_Graveyard.empty()) {
        // The queue holds raw pointers; those to destroyed objects must go before the memory does,
        // or DestroyQueued would read freed objects.
        std::erase_if(m_DestroyQueue, [](GameObject* o) { return o->m_Destroyed; });
        // Moved out first, so that objects buried by a destructor land in an empty list and are
        // taken in the next round.
        auto buried = std::exchange(m_Graveyard, {});
        buried.clear();
    }
    m_Scenes->ReleaseUnloaded();
    --m_DispatchDepth;
}

void Engine::Tick(float realDeltaSeconds) {
    if (m_Ticking) {
        Log::Error("Engine::Tick called from inside a frame; ignored");
        return;
    }
    // Declared before the scope, so the flag is still set while the scope releases objects; it is
    // cleared even if an exception leaves Tick.
    struct TickingFlag {
        bool& Flag;
        explicit TickingFlag(bool& flag) : Flag(flag) { Flag = true; }
        ~TickingFlag() { Flag = false; }
    } ticking(m_Ticking);
    {
        DispatchScope scope(*this);
        m_Time.BeginFrame(realDeltaSeconds);
        RunMainThreadQueue();
        DeliverPointerEvents();
        m_Scenes->AdvanceLoad();
        StartAndUpdate();
        m_Routines.ResumeFrame();
        m_FrameTickers.Invoke(m_Time);
        LateUpdate();
        if (m_Renderer) {
            // A copy, so that the renderer may call SetRenderer while it runs.
            auto renderer = m_Renderer;
            Guarded(renderer);
        }
        m_Routines.ResumeEndOfFrame();
        DestroyQueued();
        CompactComponents();
        m_Routines.Compact();
    }
}

// The queue is swapped out under the lock and run without it: a callback that posts more would
// otherwise lock a mutex its thread already holds. What it posts waits for the next Tick.
void Engine::RunMainThreadQueue() {
    std::vector<std::function<void()>> queue;
    {
        std::lock_guard lock(m_QueueMutex);
        queue.swap(m_MainThreadQueue);
    }
    for (auto& f : queue) {
        Guarded(f);
    }
}

void Engine::DeliverPointerEvents() {
    std::vector<PointerEvent> events;
    {
        std::lock_guard lock(m_QueueMutex);
        events.swap(m_PointerEvents);
    }
    for (const auto& e : events) {
        m_InputHandlers.Invoke(e);
    }
}

void Engine::StartAndUpdate() {
    // What is created during this phase waits for the next frame.
    const std::size_t count = m_Components.size();
    const float dt = m_Time.GetDeltaTime();
    if (m_PendingStarts > 0) {
        for (std::size_t i = 0; i < count; ++i) {
            Component* c = m_Components[i];
            if (c && c->m_Live && !c->m_Started) {
                // Marked before the call, so a Start that throws is not run again.
                c->MarkStarted();
                Guarded([c] { c->Start(); });
            }
        }
        // Also catches what a Start made live behind the first loop: if slot 5 activates slot 2,
        // slot 2 starts here, just before its Update.
        StartAndUpdateAll(0, count, dt);
        return;
    }
    // Nothing waits for its Start: only what updates is visited, until an Update makes something
    // live that has not started; from there on every component is, as above.
    const std::size_t updating = m_Updating.size();
    for (std::size_t i = 0; i < updating; ++i) {
        Component* c = m_Updating[i];
        if (!c || !c->m_Live) {
            continue;
        }
        Guarded([c, dt] { c->Update(dt); });
        // If the component at slot 1 has activated others, the full walk goes on from slot 2;
        // those in earlier slots wait for the next frame.
        if (m_PendingStarts > 0) {
            StartAndUpdateAll(c->m_Registered ? c->m_Slot + 1 : count, count, dt);
            return;
        }
    }
}

void Engine::StartAndUpdateAll(std::size_t from, std::size_t count, float deltaTime) {
    for (std::size_t i = from; i < count; ++i) {
        Component* c = m_Components[i];
        if (!c || !c->m_Live) {
            continue;
        }
        if (!c->m_Started) {
            c->MarkStarted();
            Guarded([c] { c->Start(); });
            // Start may disable or destroy its own component, which then gets no Update.
            if (!c->m_Live) {
                continue;
            }
        }
        if (c->m_Updates) {
            Guarded([c, deltaTime] { c->Update(deltaTime); });
        }
    }
}

void Engine::LateUpdate() {
    // Counted anew, so it covers components created during Update; the m_Started test below keeps
    // those out until they have had their Start.
    const std::size_t count = m_LateUpdating.size();
    const float dt = m_Time.GetDeltaTime();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = m_LateUpdating[i];
        if (c && c->m_Live && c->m_Started) {
            Guarded([c, dt] { c->LateUpdate(dt); });
        }
    }
}

// Teardown hooks may queue more objects, so batches are taken until none is left. An object queued
// twice, or already destroyed with its parent, is skipped; its memory is still there because
// Tick's scope is open.
void Engine::DestroyQueued() {
    while (!m_DestroyQueue.empty()) {
        auto batch = std::exchange(m_DestroyQueue, {});
        for (GameObject* object : batch) {
            if (!object->m_Destroyed) {
                object->DestroyImmediate();
            }
        }
    }
}

void Engine::RegisterComponent(Component& component) {
    component.m_Slot = m_Components.size();
    component.m_Registered = true;
    m_Components.push_back(&component);
    if (component.m_Updates) {
        component.m_UpdateSlot = m_Updating.size();
        m_Updating.push_back(&component);
    }
    if (component.m_LateUpdates) {
        component.m_LateUpdateSlot = m_LateUpdating.size();
        m_LateUpdating.push_back(&component);
    }
}

void Engine::UnregisterComponent(Component& component) {
    if (!component.m_Registered) {
        return;
    }
    component.m_Registered = false;
    m_Components[component.m_Slot] = nullptr;
    if (component.m_Updates) {
        m_Updating[component.m_UpdateSlot] = nullptr;
    }
    if (component.m_LateUpdates) {
        m_LateUpdating[component.m_LateUpdateSlot] = nullptr;
    }
    m_ComponentsHaveGaps = true;
}

// Slots A, null, B become A, B, and B's slot goes from 2 to 1. Tick does this last because it
// moves the entries that its index loops rely on.
void Engine::CompactComponents() {
    if (!m_ComponentsHaveGaps) {
        return;
    }
    std::erase(m_Components, nullptr);
    for (std::size_t i = 0; i < m_Components.size(); ++i) {
        m_Components[i]->m_Slot = i;
    }
    std::erase(m_Updating, nullptr);
    for (std::size_t i = 0; i < m_Updating.size(); ++i) {
        m_Updating[i]->m_UpdateSlot = i;
    }
    std::erase(m_LateUpdating, nullptr);
    for (std::size_t i = 0; i < m_LateUpdating.size(); ++i) {
        m_LateUpdating[i]->m_LateUpdateSlot = i;
    }
    m_ComponentsHaveGaps = false;
}

void Engine::Bury(std::unique_ptr<GameObject> object) {
    m_Graveyard.push_back(std::move(object));
}

void Engine::QueueDestroy(GameObject& object) {
    m_DestroyQueue.push_back(&object);
}

void Engine::PushPointerEvent(const PointerEvent& e) {
    std::lock_guard lock(m_QueueMutex);
    m_PointerEvents.push_back(e);
}

int Engine::AddInputHandler(std::function<void(const PointerEvent&)> handler) {
    return m_InputHandlers.Add(std::move(handler));
}

void Engine::RemoveInputHandler(int id) {
    m_InputHandlers.Remove(id);
}

void Engine::SetRenderer(std::function<void()> render) {
    m_Renderer = std::move(render);
}

int Engine::AddFrameTicker(std::function<void(const Time&)> ticker) {
    return m_FrameTickers.Add(std::move(ticker));
}

void Engine::RemoveFrameTicker(int id) {
    m_FrameTickers.Remove(id);
}

void Engine::SetApplicationPause(bool paused) {
    DispatchScope scope(*this);
    const std::size_t count = m_Components.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = m_Components[i];
        if (c && c->m_Live) {
            Guarded([c, paused] { c->OnApplicationPause(paused); });
        }
    }
}

void Engine::ReportLowMemory() {
    DispatchScope scope(*this);
    m_LowMemoryHandlers.Invoke();
}

int Engine::AddLowMemoryHandler(std::function<void()> handler) {
    return m_LowMemoryHandlers.Add(std::move(handler));
}

void Engine::RemoveLowMemoryHandler(int id) {
    m_LowMemoryHandlers.Remove(id);
}

void Engine::PostToMainThread(std::function<void()> f) {
    std::lock_guard lock(m_QueueMutex);
    m_MainThreadQueue.push_back(std::move(f));
}

// The negated comparisons refuse NaN as well as zero and negative sides; the previous size then
// stays.
void Engine::SetCanvasSize(Vector2 size) {
    if (!(size.X > 0.0f) || !(size.Y > 0.0f)) {
        Log::Error("Canvas size refused: both sides must be positive");
        return;
    }
    m_CanvasSize = size;
}

// The routine's first step runs inside Start and may destroy objects, so it needs a scope. The
// null stands for no owning component.
RoutineHandle Engine::StartRoutine(Routine routine) {
    DispatchScope scope(*this);
    return m_Routines.Start(std::move(routine), nullptr);
}

void Engine::StopRoutine(const RoutineHandle& handle) {
    DispatchScope scope(*this);
    m_Routines.Stop(handle);
}

}  // namespace engine
