#pragma once

#include "engine/core/log.h"
#include "engine/gui/gui.h"
#include "engine/platform/system_info.h"
#include "framework/core/reflection/call_stack.h"
#include "framework/framework.h"

namespace Zanvo {

NAMED_ENUM(DebugType, Console, Memory, System, Screen, Quality, Environment);

/// One line of the log. The engine has no assertions, so nothing it logs is Fatal.
struct LogData {
    NAMED_MEMBER_ENUM(Kind, Info, Warning, Error, Fatal);

    /// "09:30:00".
    std::string time;
    Kind type;
    std::string message;
    /// The calls that led to the line being written.
    CallStack stackTrace;
};

/// A console over the game: the main thread's log, the frame rate and facts about the machine.
class Debugger : public GuiPanel {
public:
    static void Describe(Type<Debugger>& type);

    /// Lays the panels out on a screen of 1024 x 600, or 600 x 1024 upright.
    static void FitScreen();
    /// The lines of the Environment tab: the game's name, its version, the engine's version on a line of its own, and
    /// the maker's name.
    static std::vector<std::string> EnvironmentInformation();
    void OnGui() override;

    const std::vector<LogData>& Logs() const { return logs; }
    int CountOf(LogData::Kind kind) const { return static_cast<int>(std::ranges::count(logs, kind, &LogData::type)); }
    /// Red once there is an error, else yellow once there is a warning.
    Color FpsColor() const;
    int Fps() const { return fps; }
    bool IsExpanded() const { return expanded; }
    void Clear();
    void Select(std::size_t index);
    /// What the box below the list shows: the selected line's message, a blank line and the calls that wrote it.
    const std::string& Detail() const { return detail; }

    bool AllowDebugging = true;

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override { Log::Unsubscribe(listener); }
    void Capture(LogLevel level, std::string_view message);

    void ShowWindow();
    void ShowConsole();
    void ShowLogLine(std::size_t index);
    void ShowSystem() const;
    void ShowScreen() const;

    Log::Listener listener;
    std::vector<LogData> logs;
    std::optional<std::size_t> selected;
    std::string detail;
    std::set<LogData::Kind> hiddenKinds;

    DebugType tab = DebugType::Console;
    bool expanded = false;
    Vec2 corner{};
    SystemInfo machine;

    int fps = 0;
    int frames = 0;
    float measuredAt = 0;
};

}  // namespace Zanvo
