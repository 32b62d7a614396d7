#pragma once

#include "engine/ui/graphic.h"
#include "framework/framework.h"

/// Greys out what is locked or cannot be afforded.
namespace Zanvo::UIGrey {

inline constexpr Material kGrayMat = Material::Grey;

inline void SetGreyMaterail(ui::Graphic& image, bool grey, Material originMaterial = Material::Plain) {
    image.material = grey ? kGrayMat : originMaterial;
}

inline bool IsGrey(const ui::Graphic& image) {
    return image.material == kGrayMat;
}

}  // namespace Zanvo::UIGrey
