#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/Injector.h"
#include "engine/Log.h"
#include "engine/PointerEvent.h"
#include "engine/SceneManager.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/Vector2.h"
#include "engine/routine/RoutineRunner.h"

namespace engine {

class Component;
class GameObject;

// The frame loop and everything it drives: objects of the scenes, routines, input, time.
// Main thread only, except PostToMainThread.
class Engine {
public:
    static constexpr int DefaultTargetFrameRate = 60;
    static constexpr Vector2 ReferenceCanvasSize{390.0f, 844.0f};

    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Stops every routine and destroys every object, persistent ones too, as the destructor does;
    // the engine itself stays usable for what outlives its objects. Safe to call more than once.
    void Shutdown();

    // One whole frame: main-thread queue, pointer events, scene activation, Start and Update,
    // routines, frame tickers, LateUpdate, rendering, end-of-frame routines, destroyed objects.
    void Tick(float realDeltaSeconds);

    Time& GetTime() { return m_Time; }
    const Time& GetTime() const { return m_Time; }
    SceneManager& GetScenes() { return *m_Scenes; }
    Templates& GetTemplates() { return *m_Templates; }

    // Queued by the host; delivered at the start of the next Tick to every input handler, in the
    // order the handlers were added.
    void PushPointerEvent(const PointerEvent& e);
    int AddInputHandler(std::function<void(const PointerEvent&)> handler);
    void RemoveInputHandler(int id);

    // Called once per frame after LateUpdate.
    void SetRenderer(std::function<void()> render);

    // Per-frame work that is not a component (tweens): called after the routines, before LateUpdate.
    int AddFrameTicker(std::function<void(const Time&)> ticker);
    void RemoveFrameTicker(int id);

    // OnApplicationPause(paused) on every active and enabled component.
    void SetApplicationPause(bool paused);

    void ReportLowMemory();
    int AddLowMemoryHandler(std::function<void()> handler);
    void RemoveLowMemoryHandler(int id);

    // Thread-safe; f runs on the main thread at the start of the next Tick.
    void PostToMainThread(std::function<void()> f);

    int GetTargetFrameRate() const { return m_TargetFrameRate; }
    void SetTargetFrameRate(int fps) { m_TargetFrameRate = fps; }

    Vector2 GetCanvasSize() const { return m_CanvasSize; }
    void SetCanvasSize(Vector2 size);

    // Runs on every component of a scene or template tree before the tree is activated: the
    // dependency-injection layer sets it so that such components get their collaborators before Awake.
    void SetInjector(Injector injector) { m_Injector = std::move(injector); }
    const Injector& GetInjector() const { return m_Injector; }

    // A routine that belongs to no component: it survives scene loads and ends when it finishes
    // or is stopped. Its first step runs before this returns.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    RoutineRunner& GetRoutines() { return m_Routines; }

    // One T per engine for engine modules the frame loop does not know (the tween manager): made
    // as T(engine) on first use, destroyed with the engine after its scenes.
    template <class T>
    T& GetModule();

private:
    friend class GameObject;
    friend class Component;
    friend class Behaviour;
    friend class Scene;
    friend class SceneManager;
    friend class Templates;
    friend class SceneLoadOperation;

    // Keeps objects destroyed at once alive in memory until no engine callback is on the stack,
    // so that a component may destroy its own object from inside a callback.
    class DispatchScope {
    public:
        explicit DispatchScope(Engine& engine);
        ~DispatchScope();
        DispatchScope(const DispatchScope&) = delete;
        DispatchScope& operator=(const DispatchScope&) = delete;

    private:
        Engine& m_Engine;
    };

    // Callbacks by id; removing one while they run skips it from then on.
    template <class F>
    struct HandlerList {
        struct Entry {
            int Id;
            F Callback;
        };
        std::vector<Entry> Entries;
        int NextId = 1;
        int Running = 0;

        int Add(F f) {
            Entries.push_back({NextId, std::move(f)});
            return NextId++;
        }
        void Remove(int id);
        template <class... Args>
        void Invoke(const Args&... args);
    };

    // Runs a hook of game code: what it throws is logged and the frame goes on.
    template <class F>
    static void Guarded(F&& f) {
        try {
            f();
        } catch (...) {
            Log::Exception(std::current_exception());
        }
    }

    void RegisterComponent(Component& component);
    void UnregisterComponent(Component& component);
    void Bury(std::unique_ptr<GameObject> object);
    void ReleaseBuried();
    void QueueDestroy(GameObject& object);
    void RunMainThreadQueue();
    void DeliverPointerEvents();
    void StartAndUpdate();
    void LateUpdate();
    void DestroyQueued();
    void CompactComponents();
    void StartAndUpdateAll(std::size_t from, std::size_t count, float deltaTime);

    Time m_Time;
    RoutineRunner m_Routines;
    std::unique_ptr<SceneManager> m_Scenes;
    std::unique_ptr<Templates> m_Templates;
    Injector m_Injector;

    // Every component in creation order; destroyed ones leave a null until the end of the frame.
    std::vector<Component*> m_Components;
    // The components whose class overrides Update, and LateUpdate, in creation order: the frame
    // ticks only these.
    std::vector<Component*> m_Updating;
    std::vector<Component*> m_LateUpdating;
    bool m_ComponentsHaveGaps = false;
    // Live components whose Start has not run yet; while there are none, a frame walks only the
    // update list.
    int m_PendingStarts = 0;
    std::vector<GameObject*> m_DestroyQueue;
    std::vector<std::unique_ptr<GameObject>> m_Graveyard;
    int m_DispatchDepth = 0;
    bool m_Ticking = false;

    std::mutex m_QueueMutex;
    std::vector<std::function<void()>> m_MainThreadQueue;
    std::vector<PointerEvent> m_PointerEvents;

    HandlerList<std::function<void(const PointerEvent&)>> m_InputHandlers;
    HandlerList<std::function<void(const Time&)>> m_FrameTickers;
    HandlerList<std::function<void()>> m_LowMemoryHandlers;
    std::function<void()> m_Renderer;

    int m_TargetFrameRate = DefaultTargetFrameRate;
    Vector2 m_CanvasSize = ReferenceCanvasSize;

    struct Module {
        const void* Type;
        std::shared_ptr<void> Instance;
    };
    std::vector<Module> m_Modules;  // last: destroyed first, while the rest of the engine stands
};

template <class T>
T& Engine::GetModule() {
    static const char type = 0;
    for (const Module& module : m_Modules) {
        if (module.Type == &type) {
            return *static_cast<T*>(module.Instance.get());
        }
    }
    auto instance = std::make_shared<T>(*this);
    T& result = *instance;
    m_Modules.push_back({&type, std::move(instance)});
    return result;
}

}  // namespace engine
