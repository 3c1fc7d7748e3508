#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "app/HostError.h"
#include "app/HostOptions.h"
#include "app/IEventSource.h"
#include "app/PointerInput.h"
#include "engine/Engine.h"
#include "platform/Clocks.h"
#include "render/Renderer.h"

struct SDL_Renderer;
struct SDL_Window;
union SDL_Event;

namespace engine::widgets {
class InputField;
}

namespace app {

// The desktop host: a resizable window shaped like the portrait phone canvas, and the frame loop
// that feeds the engine real frame times, pointer events and the application's pause and resume.
// Typed text and backspace go to the focused input field; the system's text input (and its
// on-screen keyboard, where there is one) runs only while a field is focused.
// Until the game draws screens, frames show the start screen.
class Host {
public:
    using Drawer = std::function<void(engine::render::Renderer&)>;
    // Seconds to wait; the default sleeps the thread.
    using Sleeper = std::function<void(double seconds)>;

    static constexpr double PausedPollSeconds = 0.05;

    // Defaults: SDL's event queue, the system's monotonic clock, a real sleep.
    Host(engine::Engine& engine, HostOptions options, std::unique_ptr<IEventSource> events = nullptr,
         std::shared_ptr<const platform::IRealClock> clock = nullptr, Sleeper sleep = nullptr);
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    // Starts SDL's video, opens the window, the renderer and the fonts. Throws HostError with a
    // message fit for the player.
    void Open();

    // One pass of the loop: events, then (unless paused) one engine frame, present, and a wait for
    // the frame's deadline. False once the loop has ended.
    bool RunFrame();
    // Runs frames until the window is closed, the frame limit or the screenshot; the exit code.
    int Run();

    bool IsRunning() const { return m_Running; }
    bool IsPaused() const { return m_Paused; }
    std::int64_t GetFramesRun() const { return m_FramesRun; }
    int GetExitCode() const { return m_ExitCode; }

    // Asks the loop to end after this pass, as closing the window does.
    void RequestQuit() { m_QuitRequested = true; }

    // What a frame draws after the canvas is set up; the start screen by default.
    void SetDrawer(Drawer drawer) { m_Drawer = std::move(drawer); }

    engine::render::Renderer& GetRenderer() { return *m_Renderer; }
    SDL_Window* GetWindow() const { return m_Window; }

private:
    void HandleEvent(const SDL_Event& event);
    // The focused field of the active objects; null for none.
    engine::widgets::InputField* FindFocusedField();
    void UpdateTextInput();
    void SetPaused(bool paused);
    void End();
    void DrawFrame();
    void WaitForDeadline();
    engine::Vector2 WindowSize() const;

    engine::Engine& m_Engine;
    HostOptions m_Options;
    std::unique_ptr<IEventSource> m_Events;
    std::shared_ptr<const platform::IRealClock> m_Clock;
    Sleeper m_Sleep;
    Drawer m_Drawer;
    PointerInput m_Pointers;

    bool m_VideoStarted = false;
    SDL_Window* m_Window = nullptr;
    SDL_Renderer* m_SdlRenderer = nullptr;
    std::unique_ptr<engine::render::Renderer> m_Renderer;

    bool m_Running = false;
    bool m_Paused = false;
    bool m_TextInput = false;
    bool m_QuitRequested = false;
    void (*m_PreviousHangUpHandler)(int) = nullptr;
    bool m_HangUpHandlerSet = false;
    std::int64_t m_FramesRun = 0;
    int m_ExitCode = 0;
    double m_LastFrameTime = 0.0;
    double m_NextDeadline = 0.0;
};

}  // namespace app
