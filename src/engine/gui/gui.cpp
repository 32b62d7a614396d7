/*
 * Runs Dear ImGui inside the engine's frame. In the layout phase, the system feeds it the screen
 * size, time and pointer, then calls the enabled panels, whose Gui calls build the widgets. When
 * the overlay is drawn, the finished triangles go to the engine's painter. The Gui functions share
 * a stack of open groups and a widget counter, both reset each frame, so Begin and End calls have
 * to pair up and nest properly within one OnGui.
 */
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
// Dear ImGui wants a time step above zero, which a frame of no length would not give it.
constexpr float kShortestFrame = 0.001f;

/// Dear ImGui, fed by the engine's pointer and drawn by its painter.
class GuiSystem : public Object {
public:
    GuiSystem() : context(ImGui::CreateContext()) {
        // Without a file name, Dear ImGui keeps no window settings on disk.
        ImGui::GetIO().IniFilename = nullptr;
        ImGui::GetStyle().WindowPadding = {10, 4};
        LoadFont();
        Engine::On(Phase::Layout, {this, &GuiSystem::RunFrame});
        Rendering::OnOverlay() += {this, &GuiSystem::Draw};
    }
    ~GuiSystem() override { ImGui::DestroyContext(context); }

    /// Puts the next widget in its place, and returns a label for it that no other has.
    std::string Next(std::string_view text = {}) {
        // In a row, the first widget clears isEmpty and stays where it is; later ones are put on
        // the same line as the one before. Outside a row, Dear ImGui's own downward flow applies.
        if (!groups.empty() && groups.back().isRow && !std::exchange(groups.back().isEmpty, false)) {
            ImGui::SameLine();
        }
        // Dear ImGui takes the identity from "###" onwards, so the words may change freely: the
        // third widget, "Save", gets "Save###3". The number is its place in the frame, so a widget
        // that appears earlier shifts the identity of those after it.
        return fmt::format("{}###{}", text, ++widgetCount);
    }

    struct Group {
        bool isRow;
        bool isEmpty = true;
        /// What its style put on Dear ImGui's stacks for what it holds.
        int colors = 0;
        // Both counts must match what was really pushed, since Leave pops exactly that many.
        int lengths = 0;
        std::optional<Vec2> padding;
        std::optional<Color> background;
        /// Lets the background be drawn once the group's size is known, behind what it holds.
        std::unique_ptr<ImDrawListSplitter> layers;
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
        // The atlas comes as four bytes per pixel, red first, and is copied as it is, so Pixel
        // must have that same layout.
        std::copy_n(reinterpret_cast<const Pixel*>(pixels), bitmap.pixels.size(), bitmap.pixels.begin());
        font.SetPixels(std::move(bitmap));
    }

    void RunFrame() {
        ImGuiIO& io = ImGui::GetIO();
        const Vec2 pointer = Input::PointerPosition();
        // The panels are laid out in their own pixels: at a scale of 2, a screen of 1920 by 1080
        // is 960 by 540 to them.
        io.DisplaySize = {Screen::Size().x / scale.x, Screen::Size().y / scale.y};
        io.DeltaTime = std::max(Time::UnscaledDelta(), kShortestFrame);
        // The engine counts y from the bottom and Dear ImGui from the top. With a height of 1080
        // and a scale of 2, a pointer at y 1000 becomes (1080 - 1000) / 2 = 40.
        io.MousePos = {pointer.x / scale.x, (Screen::Size().y - pointer.y) / scale.y};
        io.MouseDown[0] = Input::IsPointerHeld();
        io.MouseWheel = Input::WheelTurn();
        // Counting afresh gives an unchanged panel the same labels as in the last frame, on which
        // its widgets' identity and remembered scrolling depend.
        widgetCount = 0;
        groups.clear();
        ImGui::NewFrame();
        Guarded(panels);
        ImGui::Render();
    }

    // The inverse of the pointer's conversion: scales up to screen pixels and turns y over.
    Vec2 ToScreen(float x, float y) const { return {x * scale.x, Screen::Size().y - y * scale.y}; }

    void Draw(Painter& painter) const {
        const ImDrawData* frame = ImGui::GetDrawData();
        // There is no draw data before the first frame has been rendered, hence the empty span.
        for (const ImDrawList* list :
             frame ? std::span(frame->CmdLists, frame->CmdListsCount) : std::span<ImDrawList*>()) {
            for (const ImDrawCmd& command : list->CmdBuffer) {
                const ImVec4& clip = command.ClipRect;
                // The clip runs from top left (x, y) to bottom right (z, w). Turning y over makes
                // w the lower edge, so the minimum takes w and the maximum y.
                painter.context.clip = Rect{ToScreen(clip.x, clip.w), ToScreen(clip.z, clip.y)};
                DrawTriangles(painter, *list, command);
            }
        }
        // Drops the last clip, which would otherwise cut off whatever is painted next.
        painter.context = {};
    }

    void DrawTriangles(const Painter& painter, const ImDrawList& list, const ImDrawCmd& command) const {
        // The font's atlas serves all commands; it also holds the white spot that Dear ImGui uses
        // for plain shapes.
        const TextureRegion picture = PerEngine<TexturePages>().RegionOf(font);
        const auto corner = [&](unsigned index) {
            // Indices count from the command's own vertex offset, not from the start of the list.
            const ImDrawVert& vertex = list.VtxBuffer.Data[command.VtxOffset + list.IdxBuffer.Data[index]];
            return Painter::Corner{ToScreen(vertex.pos.x, vertex.pos.y),
                                   {vertex.uv.x, 1 - vertex.uv.y},
                                   std::bit_cast<Pixel>(vertex.col).ToColor()};
        };
        // Three indices in a row make one triangle.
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

ImVec2 ToImGui(Vec2 vector) {
    return {vector.x, vector.y};
}

ImVec4 ToImGui(Color color) {
    return {color.r, color.g, color.b, color.a};
}

/// Colours the words of the widgets made while it lives, if it is given a colour.
class TextColor {
public:
    // Has to be declared before the widget is made and to outlive that call, as the colour is
    // popped on destruction.
    explicit TextColor(std::optional<Color> color) : isSet(color.has_value()) {
        if (color) {
            ImGui::PushStyleColor(ImGuiCol_Text, ToImGui(*color));
        }
    }
    ~TextColor() {
        if (isSet) {
            ImGui::PopStyleColor();
        }
    }
    TextColor(const TextColor&) = delete;
    TextColor& operator=(const TextColor&) = delete;

private:
    bool isSet;
};

/// Opens a group, which the style then governs.
void Enter(GuiSystem::Group group, const GuiStyle& style) {
    if (style.textColor) {
        ImGui::PushStyleColor(ImGuiCol_Text, ToImGui(*style.textColor));
        ++group.colors;
    }
    if (style.spacing) {
        ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ToImGui(*style.spacing));
        ++group.lengths;
    }
    System().groups.push_back(std::move(group));
}

// Undoes Enter for the innermost group. There must be one open, and its styles must be on top of
// Dear ImGui's stacks.
GuiSystem::Group Leave() {
    GuiSystem::Group group = std::move(System().groups.back());
    System().groups.pop_back();
    ImGui::PopStyleColor(group.colors);
    ImGui::PopStyleVar(group.lengths);
    return group;
}

void BeginGroup(bool isRow, const GuiStyle& style) {
    // Places the group itself as one widget of its parent, so it has to run before the new group
    // is on the stack.
    System().Next();
    GuiSystem::Group group{isRow};
    if (style.background) {
        group.background = style.background;
        group.layers = std::make_unique<ImDrawListSplitter>();
        // The size is unknown until the end, so the contents go to channel 1 and EndGroup fills
        // channel 0, which lies beneath once merged.
        group.layers->Split(ImGui::GetWindowDrawList(), 2);
        group.layers->SetCurrentChannel(ImGui::GetWindowDrawList(), 1);
    }
    ImGui::BeginGroup();
    if (style.padding) {
        // An inner group holds the widgets, and the outer one their margin.
        group.padding = style.padding;
        const ImVec2 corner = ImGui::GetCursorPos();
        ImGui::SetCursorPos({corner.x + style.padding->x, corner.y + style.padding->y});
        ImGui::BeginGroup();
    }
    Enter(std::move(group), style);
}

void EndGroup() {
    const GuiSystem::Group group = Leave();
    if (group.padding) {
        ImGui::EndGroup();
        // An empty item at the inner group's far corner stretches the outer one by the margin.
        // With a padding of 8 by 4, contents of 100 by 20 start at (8, 4), end at (108, 24), and
        // the whole becomes 116 by 28.
        ImGui::SetCursorScreenPos(ImGui::GetItemRectMax());
        ImGui::Dummy(ToImGui(*group.padding));
    }
    ImGui::EndGroup();
    if (group.layers) {
        ImDrawList& list = *ImGui::GetWindowDrawList();
        group.layers->SetCurrentChannel(&list, 0);
        // The last item is now the outer group, so the rectangle covers the padding too.
        list.AddRectFilled(ImGui::GetItemRectMin(), ImGui::GetItemRectMax(),
                           ImGui::GetColorU32(ToImGui(*group.background)));
        group.layers->Merge(&list);
    }
}

/// Its frame, background and padding come from the style.
void BeginChild(const std::string& label, float height, const GuiStyle& style) {
    const int colors = style.background ? 1 : 0;
    const int lengths = style.padding ? 1 : 0;
    if (style.background) {
        ImGui::PushStyleColor(ImGuiCol_ChildBg, ToImGui(*style.background));
    }
    if (style.padding) {
        ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ToImGui(*style.padding));
    }
    ImGui::BeginChild(label.c_str(), {0, height}, true, ImGuiWindowFlags_HorizontalScrollbar);
    // Both are read when the child begins. Popping them here keeps them from children nested
    // inside.
    ImGui::PopStyleVar(lengths);
    ImGui::PopStyleColor(colors);
    // Counts as a column, so the widgets inside stand below each other even when the view itself
    // is in a row.
    Enter({false}, style);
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
    // The position counts the first time alone, which lets dragging last; the size is set anew
    // each frame.
    ImGui::SetNextWindowPos({rect.min.x, rect.min.y}, ImGuiCond_Once);
    ImGui::SetNextWindowSize({rect.Width(), rect.Height()});
    ImGui::Begin(fmt::format("{}###window{}", title, id).c_str(), nullptr,
                 ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoScrollbar);
    const Vec2 corner{ImGui::GetWindowPos().x, ImGui::GetWindowPos().y};
    Guarded(content);
    // Dear ImGui wants an End for each Begin, whatever Begin returned.
    ImGui::End();
    return {corner, corner + rect.Size()};
}

void Label(std::string_view text, std::optional<Color> color) {
    const TextColor tint(color);
    System().Next();
    ImGui::TextUnformatted(std::string(text).c_str());
}

bool Button(std::string_view text, Vec2 size, std::optional<Color> color) {
    const TextColor tint(color);
    return ImGui::Button(System().Next(text).c_str(), {size.x, size.y});
}

bool Toggle(bool value, std::string_view text, std::optional<Color> color) {
    const TextColor tint(color);
    ImGui::Checkbox(System().Next(text).c_str(), &value);
    return value;
}

void BeginHorizontal(const GuiStyle& style) {
    BeginGroup(true, style);
}

void EndHorizontal() {
    EndGroup();
}

void BeginVertical(const GuiStyle& style) {
    BeginGroup(false, style);
}

void EndVertical() {
    EndGroup();
}

void Space(float pixels) {
    const bool across = !System().groups.empty() && System().groups.back().isRow;
    System().Next();
    // The other direction gets a single pixel.
    ImGui::Dummy(across ? ImVec2{pixels, 1} : ImVec2{1, pixels});
}

void BeginScrollView(float height) {
    BeginChild(System().Next(), height, {});
}

Vec2 BeginScrollView(Vec2 position, float height, const GuiStyle& style) {
    const std::string label = System().Next();
    BeginChild(label, height, style);
    Vec2& last = System().scrolled[label];
    // A position unlike the one last returned is a request to scroll; an equal one leaves the
    // player's scrolling alone. Dear ImGui applies a request when the view next begins: asked for
    // 100 while at 0, this still returns 0, and the next call, given that 0, returns 100.
    if (position != last) {
        ImGui::SetScrollX(position.x);
        ImGui::SetScrollY(position.y);
    }
    last = {ImGui::GetScrollX(), ImGui::GetScrollY()};
    return last;
}

void EndScrollView() {
    // The colours and spacing were pushed inside the child, so they come off before it ends.
    Leave();
    ImGui::EndChild();
}

}  // namespace Gui
}  // namespace engine
