#include "engine/platform/main_loop.h"

#include <atomic>
#include <csignal>
#include <thread>

#include <SDL.h>

#include "engine/audio/audio.h"
#include "engine/audio/audio_device.h"
#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "engine/platform/input.h"
#include "engine/platform/window.h"

namespace engine {
namespace {

constexpr int kBackgroundPollMilliseconds = 200;

std::atomic<bool> wasSignalled = false;

FramePacer::TimePoint Now() {
    return std::chrono::steady_clock::now();
}

/// A second signal ends the process at once, which is the way out of a game that hangs.
void QuitOnSignals() {
    struct sigaction action {};
    action.sa_handler = [](int /*signal*/) { wasSignalled = true; };
    action.sa_flags = static_cast<int>(SA_RESTART | SA_RESETHAND);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        sigaction(signal, &action, nullptr);
    }
}

/// SDL passes the address to the desktop's opener as one argument, without a shell.
void OpenInBrowser(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) != 0) {
        Log::Warning("Cannot open {}: {}", address, SDL_GetError());
    }
}

bool IsIndirect(SDL_TouchID device) {
    const SDL_TouchDeviceType type = SDL_GetTouchDeviceType(device);
    return type == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || type == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE;
}

}  // namespace

MainLoop::MainLoop(Engine& engine, Window& window) : engine(engine), window(window), pacer(Now()) {
    QuitOnSignals();
    Platform::Current().screenSize = window.PixelSize();
    Platform::Current().drawing = true;
    Links::OnOpen() += &OpenInBrowser;
    Audio::OpenDevice();
}

void MainLoop::Run() {
    pacer = FramePacer(Now());
    while (!wasSignalled && !Engine::IsQuitRequested()) {
        if (engine.IsPaused()) {
            SDL_WaitEventTimeout(nullptr, kBackgroundPollMilliseconds);
        } else {
            std::this_thread::sleep_until(pacer.NextStart());
        }
        for (SDL_Event event; SDL_PollEvent(&event);) {
            HandleEvent(event);
        }
        if (!engine.IsPaused()) {
            RunFrame();
        }
    }
}

void MainLoop::RunFrame() {
    Platform::Current().screenSize = window.PixelSize();
    window.KeepScreenOn(Platform::Current().screenNeverSleeps && hasFocus);
    engine.Tick(pacer.BeginFrame(Now()));
    window.Present();
}

void MainLoop::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            Engine::RequestQuit();
            break;
        case SDL_WINDOWEVENT:
            HandleWindowChange(event.window.event);
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID) {
                Input::MovePointer(window.ToPixels({event.motion.x, event.motion.y}));
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which != SDL_TOUCH_MOUSEID) {
                HandleButton(event);
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            HandleFinger(event);
            break;
        case SDL_MOUSEWHEEL:
            Input::TurnWheel(event.wheel.preciseY);
            break;
        case SDL_KEYDOWN:
            if (!event.key.repeat && (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)) {
                Input::PressBack();
            }
            break;
        default:
            break;
    }
}

void MainLoop::HandleButton(const SDL_Event& event) {
    if (event.button.button == SDL_BUTTON_LEFT) {
        Input::MovePointer(window.ToPixels({event.button.x, event.button.y}));
        (event.button.state == SDL_PRESSED ? Input::PressPointer : Input::ReleasePointer)();
    }
}

// SDL would report the first finger as the mouse, and lose a tap made while that finger still rests on the screen:
// the newest finger is the pointer, and one that comes down lifts the one before.
void MainLoop::HandleFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    // A platform may also report the mouse, or a touchpad that moves it, as fingers; the mouse's own events tell those.
    if (touch.touchId == SDL_MOUSE_TOUCHID || IsIndirect(touch.touchId) ||
        (event.type != SDL_FINGERDOWN && finger != touch.fingerId)) {
        return;
    }
    if (event.type == SDL_FINGERDOWN && finger) {
        Input::ReleasePointer();
    }
    Input::MovePointer(Vec2(touch.x, 1 - touch.y) * Vec2(window.PixelSize()));
    if (event.type == SDL_FINGERDOWN) {
        finger = touch.fingerId;
        Input::PressPointer();
    } else if (event.type == SDL_FINGERUP) {
        finger.reset();
        Input::ReleasePointer();
    }
}

// Some desktops tell a minimised window that it is restored, or nothing at all; all of them take its focus away.
void MainLoop::HandleWindowChange(int change) {
    if (change == SDL_WINDOWEVENT_FOCUS_GAINED || change == SDL_WINDOWEVENT_FOCUS_LOST) {
        hasFocus = change == SDL_WINDOWEVENT_FOCUS_GAINED;
    } else if (change == SDL_WINDOWEVENT_MINIMIZED || change == SDL_WINDOWEVENT_HIDDEN) {
        SetInBackground(true);
    } else if (change == SDL_WINDOWEVENT_RESTORED || change == SDL_WINDOWEVENT_MAXIMIZED ||
               change == SDL_WINDOWEVENT_SHOWN) {
        SetInBackground(false);
    }
}

void MainLoop::SetInBackground(bool inBackground) {
    if (inBackground == engine.IsPaused()) {
        return;
    }
    if (const Ref<AudioDevice> device = Audio::Device()) {
        device->SetSuspended(inBackground);
    }
    Input::ReleasePointer();
    finger.reset();
    // The next frame in front takes the screen back.
    if (inBackground) {
        window.KeepScreenOn(false);
    }
    engine.SetPaused(inBackground);
    pacer = FramePacer(Now());
}

}  // namespace engine
