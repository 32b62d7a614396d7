/*
 * Gives the type registry the tween system's classes in a single call. The driver is among them,
 * although TweenManager::Ins puts it on an object from code, and so is TweenGroup, beside the
 * tweens of single properties and values.
 */
#include "framework/ui/tween/tween_types.h"

#include "engine/reflect/type_registry.h"
#include "framework/ui/tween/component_tweens.h"
#include "framework/ui/tween/tween.h"
#include "framework/ui/tween/tween_group.h"

namespace Zanvo {

void RegisterTweenTypes(TypeRegistry& registry) {
    registry.Add<TweenManager, TweenGroup, TweenValue, TweenShake>();
    registry.Add<TweenPosition, TweenPositionXYZ, TweenRotation, TweenScale, TweenScaleXYZ, TweenTransfrom>();
    registry.Add<TweenSize, TweenWidth, TweenHeight, TweenQueuePositon, TweenCurve>();
    registry.Add<TweenAlpha, TweenCanvasGroupAlpha, TweenColor, TweenColorBlock, TweenQueueColor>();
    registry.Add<TweenScrollbar, TweenSlider, TweenText, TweenVolume>();
}

}  // namespace Zanvo
