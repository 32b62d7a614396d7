#pragma once

#include "engine/core/color.h"

namespace engine {

/// A component with one colour, which tweens and animations can fade and tint.
class Tintable {
public:
    virtual Color GetColor() const = 0;
    virtual void SetColor(Color color) = 0;

    void SetAlpha(float alpha) { SetColor(GetColor().WithAlpha(alpha)); }

protected:
    ~Tintable() = default;
};

}  // namespace engine
