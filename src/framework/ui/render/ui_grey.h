#pragma once

#include <optional>

#include "engine/ui/graphic.h"
#include "framework/framework.h"

/// Greys out what is locked or cannot be afforded.
namespace Zanvo::UIGrey {

/// The shared grey material; none until Init has found it.
std::optional<Shader> GrayMat();
/// Finds the grey material, once. The host runs it when the first scene has loaded; until then greying shows the
/// graphic's plain material.
void Init();

void SetGreyMaterail(ui::Graphic& image, bool grey, Shader originMaterial = Shader::Plain);
bool IsGrey(const ui::Graphic& image);

}  // namespace Zanvo::UIGrey
