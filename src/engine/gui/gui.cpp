#include "engine/gui/gui.h"

#include <imgui.h>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/platform/input.h"
#include "engine/render/overlay.h"
#include "engine/render/painter.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "engine/render/texture_pages.h"
#include "engine/routine/time.h"
#include "engine/text/font_files.h"

namespace engine {
namespace {

constexpr float kFontSize = 15;
constexpr float kShortestFrame = 0.001f;

/// Dear ImGui, fed by the engine's pointer and drawn by its painter.
class GuiSystem : public Object {
public:
    GuiSystem() : context(ImGui::CreateContext()) {
        ImGui::GetIO().IniFilename = nullptr;
        ImGui::GetStyle().WindowPadding = {10, 4};
        LoadFont();
        Engine::On(Phase::Layout, {this, &GuiSystem::RunFrame});
        Rendering::OnOverlay() += {this, &GuiSystem::Draw};
    }
    ~GuiSystem() override { ImGui::DestroyContext(context); }

    /// Puts the next widget in its place, and returns a label for it that no other has.
    std::string Next(std::string_view text = {}) {
        if (!groups.empty() && groups.back().isRow && !std::exchange(groups.back().isEmpty, false)) {
            ImGui::SameLine();
        }
        return fmt::format("{}###{}", text, ++widgetCount);
    }

    struct Group {
        bool isRow;
        bool isEmpty = true;
    };

    Multicast<> panels;
    std::vector<Group> groups;
    /// Where each scroll view stood when it last said, by its label.
    std::unordered_map<std::string, Vec2> scrolled;
    Vec2 scale{1, 1};

private:
    void LoadFont() {
        ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
        atlas.AddFontFromFileTTF(FallbackFontFile().c_str(), kFontSize, nullptr,
                                 atlas.GetGlyphRangesChineseSimplifiedCommon());
        unsigned char* pixels = nullptr;
        glm::ivec2 size{};
        atlas.GetTexDataAsRGBA32(&pixels, &size.x, &size.y);
        Bitmap bitmap(size.x, size.y);
        std::copy_n(reinterpret_cast<const Pixel*>(pixels), bitmap.pixels.size(), bitmap.pixels.begin());
        font.SetPixels(std::move(bitmap));
    }

    void RunFrame() {
        ImGuiIO& io = ImGui::GetIO();
        const Vec2 pointer = Input::PointerPosition();
        io.DisplaySize = {Screen::Size().x / scale.x, Screen::Size().y / scale.y};
        io.DeltaTime = std::max(Time::UnscaledDelta(), kShortestFrame);
        io.MousePos = {pointer.x / scale.x, (Screen::Size().y - pointer.y) / scale.y};
        io.MouseDown[0] = Input::IsPointerHeld();
        io.MouseWheel = Input::WheelTurn();
        widgetCount = 0;
        groups.clear();
        ImGui::NewFrame();
        Guarded(panels);
        ImGui::Render();
    }

    Vec2 ToScreen(float x, float y) const { return {x * scale.x, Screen::Size().y - y * scale.y}; }

    void Draw(Painter& painter) const {
        const ImDrawData* frame = ImGui::GetDrawData();
        for (const ImDrawList* list :
             frame ? std::span(frame->CmdLists, frame->CmdListsCount) : std::span<ImDrawList*>()) {
            for (const ImDrawCmd& command : list->CmdBuffer) {
                const ImVec4& clip = command.ClipRect;
                painter.context.clip = Rect{ToScreen(clip.x, clip.w), ToScreen(clip.z, clip.y)};
                DrawTriangles(painter, *list, command);
            }
        }
        painter.context = {};
    }

    void DrawTriangles(const Painter& painter, const ImDrawList& list, const ImDrawCmd& command) const {
        const TextureRegion picture = PerEngine<TexturePages>().RegionOf(font);
        const auto corner = [&](unsigned index) {
            const ImDrawVert& vertex = list.VtxBuffer.Data[command.VtxOffset + list.IdxBuffer.Data[index]];
            return Painter::Corner{ToScreen(vertex.pos.x, vertex.pos.y),
                                   {vertex.uv.x, 1 - vertex.uv.y},
                                   std::bit_cast<Pixel>(vertex.col).ToColor()};
        };
        for (unsigned first = command.IdxOffset; first < command.IdxOffset + command.ElemCount; first += 3) {
            painter.DrawPolygon(picture, std::array{corner(first), corner(first + 1), corner(first + 2)},
                                Shader::Plain);
        }
    }

    ImGuiContext* context;
    Texture font;
    int widgetCount = 0;
};

GuiSystem& System() {
    return PerEngine<GuiSystem>();
}

/// Colours the words of the widgets made while it lives.
struct TextColor {
    explicit TextColor(Color color) { ImGui::PushStyleColor(ImGuiCol_Text, {color.r, color.g, color.b, color.a}); }
    ~TextColor() { ImGui::PopStyleColor(); }
};

void BeginGroup(bool isRow) {
    System().Next();
    ImGui::BeginGroup();
    System().groups.push_back({isRow});
}

void EndGroup() {
    System().groups.pop_back();
    ImGui::EndGroup();
}

}  // namespace

void GuiPanel::OnEnable() {
    System().panels += {this, &GuiPanel::OnGui};
}

void GuiPanel::OnDisable() {
    System().panels -= {this, &GuiPanel::OnGui};
}

namespace Gui {

void SetScale(Vec2 scale) {
    System().scale = scale;
}

Rect Window(int id, const Rect& rect, std::string_view title, const Action& content) {
    ImGui::SetNextWindowPos({rect.min.x, rect.min.y}, ImGuiCond_Once);
    ImGui::SetNextWindowSize({rect.Width(), rect.Height()});
    ImGui::Begin(fmt::format("{}###window{}", title, id).c_str(), nullptr,
                 ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoScrollbar);
    const Vec2 corner{ImGui::GetWindowPos().x, ImGui::GetWindowPos().y};
    Guarded(content);
    ImGui::End();
    return {corner, corner + rect.Size()};
}

void Label(std::string_view text, Color color) {
    const TextColor tint(color);
    System().Next();
    ImGui::TextUnformatted(std::string(text).c_str());
}

bool Button(std::string_view text, Vec2 size, Color color) {
    const TextColor tint(color);
    return ImGui::Button(System().Next(text).c_str(), {size.x, size.y});
}

bool Toggle(bool value, std::string_view text, Color color) {
    const TextColor tint(color);
    ImGui::Checkbox(System().Next(text).c_str(), &value);
    return value;
}

void BeginHorizontal() {
    BeginGroup(true);
}

void EndHorizontal() {
    EndGroup();
}

void BeginVertical() {
    BeginGroup(false);
}

void EndVertical() {
    EndGroup();
}

void Space(float pixels) {
    const bool across = !System().groups.empty() && System().groups.back().isRow;
    System().Next();
    ImGui::Dummy(across ? ImVec2{pixels, 1} : ImVec2{1, pixels});
}

void BeginScrollView(float height) {
    ImGui::BeginChild(System().Next().c_str(), {0, height}, true, ImGuiWindowFlags_HorizontalScrollbar);
    System().groups.push_back({false});
}

Vec2 BeginScrollView(Vec2 position, float height) {
    const std::string label = System().Next();
    ImGui::BeginChild(label.c_str(), {0, height}, true, ImGuiWindowFlags_HorizontalScrollbar);
    System().groups.push_back({false});
    Vec2& last = System().scrolled[label];
    if (position != last) {
        ImGui::SetScrollX(position.x);
        ImGui::SetScrollY(position.y);
    }
    last = {ImGui::GetScrollX(), ImGui::GetScrollY()};
    return last;
}

void EndScrollView() {
    System().groups.pop_back();
    ImGui::EndChild();
}

}  // namespace Gui
}  // namespace engine
