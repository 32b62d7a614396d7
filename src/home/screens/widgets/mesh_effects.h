#pragma once

#include "app/app.h"
#include "engine/ui/graphic.h"

namespace fendrake {

/// Works out a second texture coordinate for each corner of its graphic, for a shader that wants one.
class SecondUVEffect : public ui::MeshEffect {
public:
    void ModifyMesh(std::span<Painter::Corner> corners) override;

    /// Of the piece drawn last.
    std::vector<Vec2> uv1;

private:
    virtual Vec2 SecondUV(const Painter::Corner& corner) const = 0;
};

/// The rectangle's scaled size, signed by the side that the corner is on.
class ShadowImage : public SecondUVEffect {
    Vec2 SecondUV(const Painter::Corner& corner) const override;
};

/// The corner's place in a centred rectangle, 0..1.
class SpriteLocalUV : public SecondUVEffect {
    Vec2 SecondUV(const Painter::Corner& corner) const override { return corner.position / Owner().Size() + 0.5f; }
};

/// Keeps a copy of its object's rectangle, for a shader that wants it.
class SetShaderWroldPos : public Component {
public:
    Rect rect;
    Vec2 sizeDelta{};
    Vec2 anchoredPosition{};

private:
    void Update() override;
};

/// Shows one cell of a sprite sheet at a time on its graphic, stepping through the cells or scrolling over the sheet.
class UVAnimCtrl : public ui::MeshEffect {
public:
    static void Describe(Type<UVAnimCtrl>& type);

    bool isEnable() const { return _isEnable; }
    /// Off, the sheet rests on its cell and the component switches itself off at its next frame.
    void SetIsEnable(bool value);
    void UpdateFrame();
    void ModifyMesh(std::span<Painter::Corner> corners) override;
    bool ShapesWhileDisabled() const override { return true; }

    bool loop = true;
    /// Cells a second.
    float scrollSpeed = 5;
    int countX = 4;
    int countY = 4;
    float offsetX = 0;
    float offsetY = 0;
    /// Scrolls by `ox` and `oy` each frame instead.
    bool isOffset = false;
    float ox = 0;
    float oy = 0;

private:
    void Update() override;
    void Scroll();
    void StepCell();

    float _frame = 0;
    int stepy = 0;
    bool _isEnable = true;
};

}  // namespace fendrake
