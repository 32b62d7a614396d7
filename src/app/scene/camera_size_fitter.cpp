/*
 * Widens an orthographic camera's view when the screen is narrower than the design.
 */
#include "app/scene/camera_size_fitter.h"

#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"

namespace fendrake {

void CameraSizeFitter::Describe(Type<CameraSizeFitter>& type) {
    type.Extends<Component>().Field("width", &CameraSizeFitter::width).Field("height", &CameraSizeFitter::height);
    type.Field("size", &CameraSizeFitter::size);
}

void CameraSizeFitter::Fit() {
    Camera& camera = *GetComponent<Camera>();
    const float designedAspect = static_cast<float>(width) / static_cast<float>(height);
    // The design is 1080 / 1920 = 0.5625. At an aspect of 0.45 the ratio is 1.25, and the size 9.6
    // becomes 12. On a wider screen the 1 wins, which keeps the designed height in view.
    camera.orthographicSize = size * std::max(1.0f, designedAspect / camera.Aspect());
}

}  // namespace fendrake
