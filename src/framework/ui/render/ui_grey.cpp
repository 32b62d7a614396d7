#include "framework/ui/render/ui_grey.h"

#include "engine/core/log.h"
#include "engine/core/per_engine.h"

namespace Zanvo::UIGrey {
namespace {

/// The engine's name of the material that draws a graphic in grey.
constexpr std::string_view kGreyMaterial = "Grey";

struct Shared {
    std::optional<Material> grayMat;
};

}  // namespace

std::optional<Material> GrayMat() {
    return PerEngine<Shared>().grayMat;
}

void Init() {
    std::optional<Material>& grayMat = PerEngine<Shared>().grayMat;
    if (grayMat) {
        return;
    }
    const std::optional<int> found = EnumTable::Of<Material>().Find(kGreyMaterial);
    if (!found) {
        Log::Error("没有找到UI/Default-Grey，你是否移除了它?");
        return;
    }
    grayMat = static_cast<Material>(*found);
}

void SetGreyMaterail(ui::Graphic& image, bool grey, Material originMaterial) {
    image.material = grey ? GrayMat().value_or(Material::Plain) : originMaterial;
}

bool IsGrey(const ui::Graphic& image) {
    return image.material == GrayMat();
}

}  // namespace Zanvo::UIGrey
