/*
 * Swaps a graphic's shader between one grey shader and the caller's original. Init looks the grey
 * one up by name and keeps it per engine, where the other functions read it.
 */
#include "framework/ui/render/ui_grey.h"

#include "engine/core/log.h"
#include "engine/core/per_engine.h"

namespace Zanvo::UIGrey {
namespace {

/// The engine's name of the material that draws a graphic in grey.
constexpr std::string_view kGreyMaterial = "Grey";

struct Shared {
    std::optional<Shader> grayMat;
};

}  // namespace

std::optional<Shader> GrayMat() {
    return PerEngine<Shared>().grayMat;
}

void Init() {
    std::optional<Shader>& grayMat = PerEngine<Shared>().grayMat;
    if (grayMat) {
        return;
    }
    const std::optional<int> found = EnumTable::Of<Shader>().Find(kGreyMaterial);
    // A failed search leaves the value empty, so a later Init searches again.
    if (!found) {
        Log::Error("没有找到UI/Default-Grey，你是否移除了它?");
        return;
    }
    grayMat = static_cast<Shader>(*found);
}

void SetGreyMaterail(ui::Graphic& image, bool grey, Shader originMaterial) {
    image.shader = grey ? GrayMat().value_or(Shader::Plain) : originMaterial;
}

bool IsGrey(const ui::Graphic& image) {
    // An empty optional equals no shader, so nothing counts as grey before Init succeeds.
    return image.shader == GrayMat();
}

}  // namespace Zanvo::UIGrey
