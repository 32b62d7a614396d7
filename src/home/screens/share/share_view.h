#pragma once

#include "app/windows/ui_window.h"
#include "engine/ui/forward.h"

namespace engine {
class Texture;
namespace ui {
class RawImage;
}
}  // namespace engine

namespace fendrake {

class AvatarData;

/// Takes a photo of the shop when a new skin has been put up, and saves it in the player's data folder.
class ShareView : public UIWindow {
public:
    static void Describe(engine::Type<ShareView>& type);

    /// Lays `tex` over `src` with its bottom left corner at that pixel, as far as it falls inside.
    static void TextureCombin(Texture& src, const Texture& tex, int x, int y);
    /// The local time's numbers in a row, without leading zeros.
    static std::string GetCurTime();

    void OnShow() override;
    void OnClose() override;
    /// A desktop has no service to hand the photo to, so this tells the player where it is.
    void Share();

private:
    void OnAddAvatar(Ref<AvatarData> skin) { newSkins.push_back(skin); }
    void OnCurrentUIChange(const std::string& queueName);
    void CaptureScreenshot();

    Ref<ui::RawImage> rawImage;
    Ref<Sprite> logoTexture;
    /// The logo's width, as a share of the photo's.
    float logoShare = 0.25f;
    Ref<ui::Text> note;

    /// Gained in this run, and not yet photographed.
    std::vector<Ref<AvatarData>> newSkins;
    bool isSaved = false;
};

}  // namespace fendrake
