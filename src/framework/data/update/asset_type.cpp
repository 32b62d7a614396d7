/*
 * Joins the kinds of four asset classes into one list, tried from Object to AudioClip.
 */
#include "framework/data/update/asset_type.h"

#include "engine/audio/audio_clip.h"
#include "engine/render/sprite.h"

namespace Zanvo {

AssetType AssetType::Any() {
    return {{Of<Object>().kinds[0], Of<TextAsset>().kinds[0], Of<Sprite>().kinds[0], Of<AudioClip>().kinds[0]}};
}

}  // namespace Zanvo
