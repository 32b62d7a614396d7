/*
 * Photographs the shop once a newly gained skin is on display, stamps the logo on the photo and
 * shows it. OnAddAvatar collects skins; when the swap queue finishes, OnCurrentUIChange drops
 * those now worn and schedules Show. OnShow then takes the photo, and CaptureScreenshot leaves in
 * `isSaved` what Share later tells the player.
 */
#include "home/screens/share/share_view.h"

#include "app/audio/audio_manager.h"
#include "app/time/time_manager.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "home/screens/share/screen_capture_util.h"
#include "shop/skins/avatar_controller.h"

namespace fendrake {
namespace {

/// The task queue that swaps the decorations.
constexpr std::string_view kSwapQueue = "AcatarCtr";
constexpr float kSecondsToAdmire = 1;

std::filesystem::path PhotoFile() {
    return Platform::Current().dataFolder / "Screenshot.png";
}

}  // namespace

void ShareView::Describe(engine::Type<ShareView>& type) {
    type.Extends<UIWindow>().Field("rawImage", &ShareView::rawImage).Field("logoTexture", &ShareView::logoTexture);
    type.Field("logoShare", &ShareView::logoShare).Field("note", &ShareView::note).Action("Share", &ShareView::Share);
    type.Listen(AvatarEvent::OnAddAvatar, "OnAddAvatar", &ShareView::OnAddAvatar);
    type.Listen("TaskQueueComple", "OnCurrentUIChange", &ShareView::OnCurrentUIChange);
}

void ShareView::TextureCombin(Texture& src, const Texture& tex, int x, int y) {
    // Only where the two overlap, so that a stamp larger than the photo, or beside it, is cut to fit.
    const int left = std::max(x, 0);
    // With x = -10 and a stamp 30 wide, photo columns 0 to 19 are painted from stamp columns 10 to
    // 29.
    const int right = std::min(x + tex.Width(), src.Width());
    const int bottom = std::max(y, 0);
    const int top = std::min(y + tex.Height(), src.Height());
    for (int row = bottom; row < top; ++row) {
        for (int column = left; column < right; ++column) {
            const Color over = tex.GetPixel(column - x, row - y);
            // The stamp's alpha sets the mix: 0 keeps the photo's colour and 1 replaces it. The
            // result is made opaque whatever the two held.
            src.SetPixel(column, row, Lerp(src.GetPixel(column, row), over, over.a).WithAlpha(1));
        }
    }
}

std::string ShareView::GetCurTime() {
    const DateTime now = TimeManager::Now();
    return fmt::format("{}{}{}{}{}{}", now.Year(), now.Month(), now.Day(), now.Hour(), now.Minute(), now.Second());
}

void ShareView::OnShow() {
    UIWindow::OnShow();
    CaptureScreenshot();
    note->SetTerm("Share/Boast");
    AudioManager::PlayClip(AudioManager::Clip::拍照分享);
}

void ShareView::OnClose() {
    UIWindow::OnClose();
    rawImage->texture = nullptr;
}

void ShareView::Share() {
    note->SetTerm(isSaved ? "Share/Saved" : "Share/NotSaved", {{"path", PhotoFile().string()}});
}

void ShareView::OnCurrentUIChange(const std::string& queueName) {
    const auto isWorn = [](const Ref<AvatarData>& skin) {
        return AvatarController::Ins().GetCurrentAvatar(skin->Type()) == skin;
    };
    // The order of the tests matters: other queues must not clear the list, and worn skins are
    // dropped even while a Show is pending, so they cause no second photo. Skins not yet worn stay
    // for a later swap.
    if (queueName == kSwapQueue && std::erase_if(newSkins, isWorn) > 0 && !IsInvoking()) {
        Invoke({this, &ShareView::Show}, kSecondsToAdmire);
    }
}

void ShareView::CaptureScreenshot() {
    // The window itself has only begun to pop in, and so is not in the picture.
    Camera& camera = *Camera::Main();
    const ScreenCaptureUtil::Picture photo = ScreenCaptureUtil::CaptureCamera(camera, camera.PixelSize());

    // Dividing by the width gives (1, height / width), which keeps the logo's shape: one of 200 by
    // 100 on a photo 1920 wide, with a share of 0.25, becomes 480 by 240.
    const glm::ivec2 size = logoTexture->size / logoTexture->size.x * camera.PixelSize().x * logoShare;
    const Texture logo(Bitmap::FromSvg(logoTexture->svg, size.x, size.y).value_or(Bitmap()));
    TextureCombin(*photo, logo, photo->Width() - logo.Width(), 0);

    rawImage->texture = photo;
    SceneObject& frame = rawImage->Owner();
    // The frame keeps its height and takes the camera's proportions, so the photo is not
    // stretched.
    frame.SetSize(Vec2(camera.Aspect(), 1) * frame.Size().y);
    isSaved = ScreenCaptureUtil::SaveTexture(*photo, PhotoFile());
}

}  // namespace fendrake
