/*
 * Runs the desktop window around the engine. Open builds SDL's video, the window, the SDL renderer
 * and the engine's renderer in that order, and the destructor takes them down in reverse. RunFrame
 * then drains the events, ticks the engine, which draws through DrawFrame, presents the result and
 * waits for the next deadline. Quit requests from events, the hang-up signal, options or the
 * caller meet in m_QuitRequested, and End turns them into a final pause report. Time comes from
 * m_Clock and waiting goes through m_Sleep, so both can be replaced.
 */
#include "app/Host.h"

#include <csignal>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <thread>

#include <fmt/format.h>

#include "app/SdlEventSource.h"
#include "app/StartScreen.h"
#include "engine/Log.h"
#include "engine/widgets/EventSystem.h"
#include "engine/widgets/InputField.h"

namespace app {

namespace {

bool IsOffscreenDriver() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver != nullptr && std::strcmp(driver, "offscreen") == 0;
}

// SDL turns SIGINT and SIGTERM into a quit; a closed terminal (SIGHUP) must end the game the same
// way, saving first.
volatile std::sig_atomic_t g_HangUp = 0;

// A signal handler may do very little, so it only sets a flag, which RunFrame reads on its next
// pass.
extern "C" void OnHangUp(int) {
    g_HangUp = 1;
}

}  // namespace

Host::Host(engine::Engine& engine, HostOptions options, std::unique_ptr<IEventSource> events,
           std::shared_ptr<const platform::IRealClock> clock, Sleeper sleep)
    : m_Engine(engine),
      m_Options(std::move(options)),
      m_Events(events ? std::move(events) : std::make_unique<SdlEventSource>()),
      m_Clock(clock ? std::move(clock) : std::make_shared<platform::SystemRealClock>()),
      m_Sleep(sleep ? std::move(sleep) : [](double seconds) {
          std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
      }) {
    // The title is read from m_Options when a frame is drawn; the lambda holds this, which is
    // sound because a Host can't be copied.
    m_Drawer = [this](engine::render::Renderer& renderer) {
        StartScreen::Draw(renderer, m_Options.Title, StartScreen::DefaultStatus, 0.0f);
    };
}

// Each step checks its own member, so this also cleans up after an Open that threw halfway.
Host::~Host() {
    if (m_HangUpHandlerSet) {
        std::signal(SIGHUP, m_PreviousHangUpHandler);
    }
    if (m_Renderer) {
        // The engine's callback captures this host, so it must be gone before the host is.
        m_Engine.SetRenderer(nullptr);
    }
    // The renderer was built on m_SdlRenderer, so it goes before that is destroyed; the SDL
    // renderer in turn goes before its window.
    m_Renderer.reset();
    if (m_SdlRenderer != nullptr) {
        SDL_DestroyRenderer(m_SdlRenderer);
    }
    if (m_Window != nullptr) {
        SDL_DestroyWindow(m_Window);
    }
    if (m_VideoStarted) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

void Host::Open() {
    if (m_VideoStarted) {
        throw HostError("The window is already open");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        const char* driver = SDL_GetHint(SDL_HINT_VIDEODRIVER);
        throw HostError(fmt::format(
            "Cannot start the video system{}: {}. Without a display, run with SDL_VIDEODRIVER=offscreen.",
            driver != nullptr ? fmt::format(" (driver '{}')", driver) : std::string(), SDL_GetError()));
    }
    // Set as soon as SDL has started, so that a failure further down still leads the destructor to
    // shut video down.
    m_VideoStarted = true;
    bool offscreen = IsOffscreenDriver();
    if (offscreen) {
        // Draw straight into the window's own pixels: no GL context behind an offscreen window.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }

    engine::Vector2 canvas = m_Engine.GetCanvasSize();
    int width = std::max(1, static_cast<int>(std::lround(canvas.X)));
    int height = std::max(1, static_cast<int>(std::lround(canvas.Y)));
    SDL_Rect usable;
    // The bounds are asked for last, so usable is read only when SDL has filled it in. For a
    // 720x1440 canvas on a usable area of 1600x800, the width would allow a factor of about 2.11
    // and the height 0.9 * 800 / 1440 = 0.5, so the window opens at 360x720. The 1.0 in the
    // minimum keeps it from growing beyond the canvas.
    if (m_Options.FitToDisplay && !m_Options.ScreenshotPath && !offscreen &&
        SDL_GetDisplayUsableBounds(0, &usable) == 0) {
        // Room for the title bar and the screen's edges.
        float fit = std::min({1.0f, 0.95f * static_cast<float>(usable.w) / static_cast<float>(width),
                              0.9f * static_cast<float>(usable.h) / static_cast<float>(height)});
        width = std::max(1, static_cast<int>(static_cast<float>(width) * fit));
        height = std::max(1, static_cast<int>(static_cast<float>(height) * fit));
    }
    m_Window = SDL_CreateWindow(m_Options.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                width, height, SDL_WINDOW_RESIZABLE);
    if (m_Window == nullptr) {
        throw HostError(fmt::format("Cannot open the window: {}", SDL_GetError()));
    }

    // Offscreen there is nothing to accelerate, and the software renderer gives exact pixels.
    Uint32 flags = offscreen ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED;
    if (m_Options.VSync) {
        flags |= SDL_RENDERER_PRESENTVSYNC;
    }
    m_SdlRenderer = SDL_CreateRenderer(m_Window, -1, flags);
    // An offscreen run has already asked for the software renderer, so trying it again would gain
    // nothing.
    if (m_SdlRenderer == nullptr && !offscreen) {
        engine::Log::Warning(
            fmt::format("No accelerated renderer ({}); drawing in software", SDL_GetError()));
        m_SdlRenderer = SDL_CreateRenderer(m_Window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (m_SdlRenderer == nullptr) {
        throw HostError(fmt::format("Cannot draw in the window: {}", SDL_GetError()));
    }

    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(m_SdlRenderer, &info) == 0) {
        engine::Log::Info(
            fmt::format("Video driver '{}', renderer '{}'", SDL_GetCurrentVideoDriver(), info.name));
    }

    engine::render::Renderer::Options renderOptions;
    renderOptions.FontPath = m_Options.FontPath;
    renderOptions.EmojiFontPath = m_Options.EmojiFontPath;
    renderOptions.CanvasSize = canvas;
    // Callers of Open need to catch just HostError for a font or renderer failure, and the
    // original message is kept.
    try {
        m_Renderer = std::make_unique<engine::render::Renderer>(m_SdlRenderer, renderOptions);
    } catch (const engine::render::RenderError& e) {
        throw HostError(e.what());
    }
    // A frame that draws what the last one drew shows the kept picture: a still screen costs one copy.
    m_Renderer->SetKeepsPicture(true);
    m_Engine.SetRenderer([this] { DrawFrame(); });

    // SDL starts with text input on; nothing is focused yet.
    SDL_StopTextInput();
    // Must agree with SDL's real state, because UpdateTextInput calls SDL only when the wanted
    // state differs from this one.
    m_TextInput = false;

    // The flag belongs to the whole process, so a hang-up left from an earlier host would
    // otherwise end this one at once.
    g_HangUp = 0;
    m_PreviousHangUpHandler = std::signal(SIGHUP, OnHangUp);
    m_HangUpHandlerSet = m_PreviousHangUpHandler != SIG_ERR;

    // Timing starts here, so the time spent opening the window is not part of the first delta.
    m_LastFrameTime = m_Clock->Now();
    m_NextDeadline = m_LastFrameTime;
    m_Running = true;
}

bool Host::RunFrame() {
    if (!m_Running) {
        return false;
    }
    SDL_Event event;
    while (m_Events->Poll(event)) {
        HandleEvent(event);
    }
    // Checked after the events and before the pause branch, so a hang-up also ends a paused game.
    if (g_HangUp != 0) {
        m_QuitRequested = true;
    }
    if (m_QuitRequested) {
        End();
        return false;
    }
    if (m_Paused) {
        // Like a phone app in the background: no frames until the window comes back. The time
        // away still counts in the next frame's delta; the engine caps what the game sees.
        m_Sleep(PausedPollSeconds);
        return true;
    }

    // Decided before the tick, since the tick may change the scene: a frame that begins in the
    // unpaced scene stays unpaced even if another scene is active when it ends.
    const bool unpaced =
        m_Options.UnpacedScene && m_Engine.GetScenes().GetActiveSceneName() == *m_Options.UnpacedScene;
    double now = m_Clock->Now();
    float delta = static_cast<float>(now - m_LastFrameTime);
    m_LastFrameTime = now;
    m_Engine.Tick(delta);
    ++m_FramesRun;
    // A click in this frame may have focused or left a field.
    UpdateTextInput();

    // Read back before presenting: after a present the back buffer's content is undefined.
    if (m_Options.ScreenshotPath && m_FramesRun >= m_Options.ScreenshotFrames) {
        try {
            m_Renderer->SaveScreenshot(*m_Options.ScreenshotPath);
            engine::Log::Info(fmt::format("Screenshot saved to '{}'", *m_Options.ScreenshotPath));
        } catch (const std::exception& e) {
            engine::Log::Error(fmt::format("Screenshot failed: {}", e.what()));
            m_ExitCode = 1;
        }
        // Set after a failed save too, so the run ends with exit code 1 instead of trying again on
        // the next frame.
        m_QuitRequested = true;
    }
    SDL_RenderPresent(m_SdlRenderer);
    // The name is read again after the tick and the present, so the scene that counts is the one
    // active now.
    if (m_Options.QuitAtScene && m_Engine.GetScenes().GetActiveSceneName() == *m_Options.QuitAtScene) {
        engine::Log::Info(fmt::format("First frame of the scene '{}' shown", *m_Options.QuitAtScene));
        m_QuitRequested = true;
    }
    if (m_Options.MaxFrames > 0 && m_FramesRun >= m_Options.MaxFrames) {
        m_QuitRequested = true;
    }
    // Leaves before the wait, so the last frame adds no delay to the exit.
    if (m_QuitRequested) {
        End();
        return false;
    }
    if (unpaced) {
        // Keeps the schedule current, so the first paced frame waits from now and not from an old
        // deadline.
        m_NextDeadline = m_Clock->Now();
    } else {
        WaitForDeadline();
    }
    return true;
}

// Also throws once the loop has ended, because End clears m_Running.
int Host::Run() {
    if (!m_Running) {
        throw HostError("The window is not open");
    }
    while (RunFrame()) {
    }
    return m_ExitCode;
}

void Host::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            m_QuitRequested = true;
            return;
        case SDL_APP_WILLENTERBACKGROUND:
            SetPaused(true);
            return;
        case SDL_APP_DIDENTERFOREGROUND:
            SetPaused(false);
            return;
        case SDL_APP_LOWMEMORY:
            m_Engine.ReportLowMemory();
            return;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            // The kept picture's texture lost its pixels.
            m_Renderer->ForgetPicture();
            return;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_CLOSE:
                    m_QuitRequested = true;
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:
                    SetPaused(true);
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                case SDL_WINDOWEVENT_SHOWN:
                    SetPaused(false);
                    break;
                default:
                    break;
            }
            return;
        case SDL_TEXTINPUT:
            // Text that arrives with no field focused is dropped.
            if (engine::widgets::InputField* field = FindFocusedField()) {
                field->ProcessTextInput(event.text.text);
            }
            return;
        case SDL_KEYDOWN:
            if (event.key.keysym.sym == SDLK_BACKSPACE) {
                if (engine::widgets::InputField* field = FindFocusedField()) {
                    field->ProcessBackspace();
                }
            }
            return;
        default:
            // Translate may give nothing for an event, and then the engine hears nothing of it.
            if (auto pointer = m_Pointers.Translate(event, WindowSize(), m_Engine.GetCanvasSize())) {
                m_Engine.PushPointerEvent(*pointer);
            }
            return;
    }
}

engine::widgets::InputField* Host::FindFocusedField() {
    engine::widgets::InputField* focused = nullptr;
    engine::widgets::ForEachRoot(m_Engine.GetScenes(), [&](engine::GameObject& root) {
        // The walk over the roots can't be stopped from inside the callback, so once a field is
        // found the remaining roots are skipped here. The first match wins.
        if (focused != nullptr) {
            return;
        }
        for (engine::widgets::InputField* field :
             root.GetComponentsInChildren<engine::widgets::InputField>()) {
            if (field->IsFocused() && field->IsActiveAndEnabled()) {
                focused = field;
                return;
            }
        }
    });
    return focused;
}

// Runs after each engine tick and compares with the last state, so SDL is told only about changes
// and not once per frame.
void Host::UpdateTextInput() {
    bool wanted = FindFocusedField() != nullptr;
    if (wanted == m_TextInput) {
        return;
    }
    m_TextInput = wanted;
    if (wanted) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

// Repeated requests are swallowed, so a minimise followed by a hide reports one pause, and End
// adds none when the game is already paused.
void Host::SetPaused(bool paused) {
    if (paused == m_Paused) {
        return;
    }
    m_Paused = paused;
    m_Engine.SetApplicationPause(paused);
}

void Host::End() {
    // The game saves when it is paused; a quit must give it that chance first.
    SetPaused(true);
    m_Running = false;
}

void Host::DrawFrame() {
    // Read anew for each frame, so a canvas size changed in the engine takes effect on the next
    // drawing.
    m_Renderer->SetCanvasSize(m_Engine.GetCanvasSize());
    m_Renderer->BeginFrame();
    if (m_Drawer) {
        m_Drawer(*m_Renderer);
    }
    m_Renderer->EndFrame();
}

void Host::WaitForDeadline() {
    int fps = m_Engine.GetTargetFrameRate();
    double now = m_Clock->Now();
    // A rate of zero or less means no limit; the deadline still follows the clock, so a later
    // positive rate starts from the present.
    if (fps <= 0) {
        m_NextDeadline = now;
        return;
    }
    double interval = 1.0 / fps;
    // The deadline advances from the previous deadline, not from now, so small delays don't add
    // up. At 50 frames a second a deadline of 10.00 becomes 10.02. At 10.01 the host sleeps 0.01;
    // at 10.03 it skips the sleep and keeps 10.02, so the next target is 10.04; at 10.05 it is
    // 0.03 late, more than one interval, and restarts from 10.05.
    m_NextDeadline += interval;
    if (m_NextDeadline <= now) {
        // Behind by more than a frame (a stall, a resume): start the schedule afresh rather than
        // rushing frames to catch up.
        if (now - m_NextDeadline > interval) {
            m_NextDeadline = now;
        }
        return;
    }
    m_Sleep(m_NextDeadline - now);
}

// Gives zero by zero while there is no window.
engine::Vector2 Host::WindowSize() const {
    int width = 0;
    int height = 0;
    if (m_Window != nullptr) {
        SDL_GetWindowSize(m_Window, &width, &height);
    }
    return {static_cast<float>(width), static_cast<float>(height)};
}

}  // namespace app
