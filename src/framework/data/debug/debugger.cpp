#include "framework/data/debug/debugger.h"

#include <thread>

#include "engine/engine.h"
#include "engine/render/overlay.h"
#include "engine/render/screen.h"
#include "engine/routine/time.h"
#include "engine/version.h"
#include "framework/data/net/net_util.h"
#include "framework/data/update/md5_util.h"

namespace Zanvo {
namespace {

using Kind = LogData::Kind;

constexpr Color kRed{1, 0, 0};
constexpr Color kYellow = Color::FromRgba(0xffeb04ff);
constexpr Vec2 kFoldedSize{100, 60};
constexpr Vec2 kOpenSize{600, 360};
constexpr float kButtonHeight = 30;

Color LitIf(bool lit) {
    return lit ? Color::White() : Color{0.5f, 0.5f, 0.5f};
}

/// The console shows no colours, so the services' coloured tags would stand in its lines as they are.
std::string WithoutColorTags(std::string_view text) {
    std::string plain;
    for (std::size_t tag = text.find('<'); tag != std::string_view::npos; tag = text.find('<')) {
        const std::size_t end = text.find('>', tag);
        const bool isColor = end != std::string_view::npos &&
                             (text.substr(tag).starts_with("<color=") || text.substr(tag).starts_with("</color>"));
        const std::size_t next = isColor ? end + 1 : tag + 1;
        plain += text.substr(0, isColor ? tag : next);
        text.remove_prefix(next);
    }
    return plain.append(text);
}

Color ColorOf(Kind kind) {
    return kind == Kind::Info ? Color::White() : (kind == Kind::Warning ? kYellow : kRed);
}

/// One call a line, from the one that wrote to the log outwards. The stack was taken inside the log, whose own calls
/// are left out; where they cannot be told apart, all are shown.
std::string StackTraceText(const CallStack& stack) {
    const std::vector<std::string> calls = stack.Lines();
    // The name of a function template starts with its result's type.
    const auto inLog = [](const std::string& call) { return call.find("engine::Log::") < call.find('('); };
    const auto lastInLog = std::ranges::find_if(calls.rbegin(), calls.rend(), inLog);
    const auto first = lastInLog == calls.rend() ? calls.begin() : lastInLog.base();
    return fmt::format("{}", fmt::join(first, calls.end(), "\n"));
}

void ShowBox(std::string_view heading, const std::vector<std::string>& lines, float height) {
    Gui::Label(heading);
    Gui::BeginScrollView(height);
    for (const std::string& line : lines) {
        Gui::Label(line);
    }
    Gui::EndScrollView();
}

void ShowMemory() {
    ShowBox("Memory Information", {}, 200);
    if (Gui::Button("卸载未使用的资源")) {
        Rendering::ReleasePictures();
    }
    if (Gui::Button("使用GC垃圾回收")) {
        TrimMemory();
    }
}

/// The engine draws in one quality, which is thus the lowest, with none to step to.
void ShowQuality() {
    ShowBox("Quality Information", {"图形质量：Default [最低]"}, 200);
    Gui::Button("降低一级图形质量", {}, LitIf(false));
    Gui::Button("提升一级图形质量", {}, LitIf(false));
}

void ShowEnvironment() {
    ShowBox("Environment Information", Debugger::EnvironmentInformation(), 200);
    if (Gui::Button("退出程序")) {
        Engine::RequestQuit();
    }
}

}  // namespace

void Debugger::Describe(Type<Debugger>& type) {
    type.Extends<GuiPanel>().Field("AllowDebugging", &Debugger::AllowDebugging);
}

std::vector<std::string> Debugger::EnvironmentInformation() {
    const Platform& platform = Platform::Current();
    return {"项目名称：" + platform.productName, "项目版本：" + platform.version, std::string(EngineVersion()),
            "公司名称：" + platform.companyName};
}

void Debugger::FitScreen() {
    const Vec2 size = Screen::Size();
    Gui::SetScale(size / (size.y < size.x ? Vec2(1024, 600) : Vec2(600, 1024)));
}

void Debugger::OnGui() {
    FitScreen();
    if (AllowDebugging) {
        const Rect window{corner, corner + (expanded ? kOpenSize : kFoldedSize)};
        corner = Gui::Window(0, window, "DEBUGGER", {this, &Debugger::ShowWindow}).min;
    }
}

Color Debugger::FpsColor() const {
    return CountOf(Kind::Error) > 0 ? kRed : (CountOf(Kind::Warning) > 0 ? kYellow : Color::White());
}

void Debugger::Clear() {
    logs.clear();
    selected.reset();
    detail.clear();
}

void Debugger::Select(std::size_t index) {
    if (selected != index) {
        selected = index;
        detail = logs.at(index).message + "\r\n\r\n" + StackTraceText(logs[index].stackTrace);
    }
}

void Debugger::Start() {
    if (!AllowDebugging) {
        return;
    }
    machine = SystemInfo::Read();
    measuredAt = Time::RealElapsed();
    listener = [this, mainThread = std::this_thread::get_id()](LogLevel level, std::string_view message) {
        if (std::this_thread::get_id() == mainThread) {
            Capture(level, message);
        }
    };
    Log::Subscribe(listener);
}

void Debugger::Update() {
    ++frames;
    if (const float seconds = Time::RealElapsed() - measuredAt; seconds >= 1) {
        fps = Truncate(static_cast<float>(frames) / seconds);
        frames = 0;
        measuredAt = Time::RealElapsed();
    }
}

void Debugger::Capture(LogLevel level, std::string_view message) {
    const DateTime now = Clock::Now();
    const Kind kind = level <= LogLevel::Info ? Kind::Info : (level == LogLevel::Warning ? Kind::Warning : Kind::Error);
    logs.push_back({fmt::format("{:02}:{:02}:{:02}", now.Hour(), now.Minute(), now.Second()), kind,
                    WithoutColorTags(message), CallStack::Current()});
}

void Debugger::ShowWindow() {
    const bool wasExpanded = expanded;
    Gui::BeginHorizontal();
    if (Gui::Button(fmt::format("FPS:{}", fps), {80, kButtonHeight}, FpsColor())) {
        expanded = !expanded;
    }
    for (const DebugType type : wasExpanded ? EnumValues<DebugType>() : std::vector<DebugType>()) {
        if (Gui::Button(EnumName(type), {0, kButtonHeight}, LitIf(type == tab))) {
            tab = type;
        }
    }
    Gui::EndHorizontal();
    if (!wasExpanded) {
        return;
    }
    switch (tab) {
        case DebugType::Console:
            return ShowConsole();
        case DebugType::Memory:
            return ShowMemory();
        case DebugType::System:
            return ShowSystem();
        case DebugType::Screen:
            return ShowScreen();
        case DebugType::Quality:
            return ShowQuality();
        case DebugType::Environment:
            return ShowEnvironment();
    }
}

void Debugger::ShowConsole() {
    Gui::BeginHorizontal();
    if (Gui::Button("Clear")) {
        Clear();
    }
    for (const Kind kind : EnumValues<Kind>()) {
        const bool wasShown = !hiddenKinds.contains(kind);
        if (Gui::Toggle(wasShown, fmt::format("{} [{}]", kind, CountOf(kind)), LitIf(wasShown))) {
            hiddenKinds.erase(kind);
        } else {
            hiddenKinds.insert(kind);
        }
    }
    Gui::EndHorizontal();

    Gui::BeginScrollView(165);
    for (std::size_t index = 0; index < logs.size(); ++index) {
        if (!hiddenKinds.contains(logs[index].type)) {
            ShowLogLine(index);
        }
    }
    Gui::EndScrollView();

    Gui::BeginScrollView(100);
    Gui::Label(detail);
    Gui::EndScrollView();
}

void Debugger::ShowLogLine(std::size_t index) {
    const LogData& line = logs[index];
    Gui::BeginHorizontal();
    if (Gui::Toggle(selected == index, "")) {
        Select(index);
    }
    Gui::Label(fmt::format("[{}] [{}] {}", line.type, line.time, line.message), ColorOf(line.type));
    Gui::EndHorizontal();
}

void Debugger::ShowSystem() const {
    ShowBox("System Information",
            {"操作系统：" + machine.operatingSystem, fmt::format("系统内存：{}MB", machine.memoryMegabytes),
             "处理器：" + machine.processorType, fmt::format("处理器数量：{}", machine.processorCount),
             "显卡：" + machine.graphicsDevice, "显卡类型：" + machine.graphicsInterface,
             fmt::format("显存：{}MB", machine.graphicsMegabytes), "显卡标识：" + machine.graphicsDeviceId,
             "显卡供应商：" + machine.graphicsVendor, "显卡供应商标识码：" + machine.graphicsVendorId,
             "设备模式：" + machine.deviceModel, "设备名称：" + machine.deviceName, "设备类型：Desktop",
             "设备标识：" + MD5Util::GetMD5(NetUtil::GetMacAddress())},
            0);
}

void Debugger::ShowScreen() const {
    ShowBox("Screen Information",
            {fmt::format("DPI：{}", machine.dpi),
             fmt::format("分辨率：{} x {} @ {}Hz", machine.resolution.x, machine.resolution.y, machine.refreshRate)},
            200);
    if (Gui::Button("全屏")) {
        ToggleFullScreen();
    }
}

}  // namespace Zanvo
