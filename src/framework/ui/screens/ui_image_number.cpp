/*
 * Draws a non-negative number as a row of images, one digit sprite each. OnCreate limits the row's
 * length, loads the sprites, builds the images, lays them out and draws; SetValue then cuts a
 * number to size and draws again. DrawDigits fills from the right or the left by the alignment,
 * and loads sprites or builds images itself if they are lacking.
 */
#include "framework/ui/screens/ui_image_number.h"

#include "engine/assets/resources.h"
#include "framework/core/util/integer_extension.h"
#include "framework/ui/atlas/atlas.h"

namespace Zanvo {
namespace {

constexpr int kDigits = 10;

/// Every object below this one, at any depth, in order.
void CollectBelow(const SceneObject& object, std::vector<SceneObject*>& found) {
    // A parent comes before its own children, and this order becomes the order of the digits in
    // BuildImages.
    for (const auto& child : object.ChildList()) {
        found.push_back(child.get());
        CollectBelow(*child, found);
    }
}

}  // namespace

void UIImageNumber::Describe(Type<UIImageNumber>& type) {
    type.Extends<Component>().Field("uiAtlas", &UIImageNumber::uiAtlas);
    type.Field("uiSpriteNamePre", &UIImageNumber::uiSpriteNamePre).Field("numSize", &UIImageNumber::numSize);
    type.Field("numValue", &UIImageNumber::numValue).Field("fontSize", &UIImageNumber::fontSize);
    type.Field("padding", &UIImageNumber::padding).Field("horizontal", &UIImageNumber::horizontal);
    type.Field("vertical", &UIImageNumber::vertical).Field("padZero", &UIImageNumber::padZero);
}

void UIImageNumber::OnCreate() {
    // BuildImages makes at least kNumSizeMax images, so this limit keeps the positions below
    // numSize within the list.
    numSize = std::clamp(numSize, 1, kNumSizeMax);
    LoadSprites();
    BuildImages();
    Layout();
    // Value is still 0 here: a row that fills from the right shows the template's number, one that fills from the left
    // shows 0, and centred digits are placed as for one digit, until Value is first set.
    DrawDigits();
}

void UIImageNumber::SetValue(int number) {
    number = std::max(number, 0);
    // The lowest digits are dropped: with a limit of 4, 123456 would become 1234.
    while (IntegerExtension::Length(number) > kNumSizeMax) {
        number /= 10;
    }
    value = number;
    numValue = number;
    DrawDigits();
}

void UIImageNumber::LoadSprites() {
    const Ref<Atlas> atlas = Resources::Load<Atlas>("Atlas/" + uiAtlas);
    if (!atlas) {
        return;
    }
    // Cleared only once the atlas is there, so a failed load keeps the sprites already held.
    sprites.clear();
    for (int digit = 0; digit < kDigits; ++digit) {
        if (const Ref<Sprite> sprite = atlas->Find(uiSpriteNamePre + std::to_string(digit))) {
            sprites.push_back(sprite);
        }
    }
}

void UIImageNumber::BuildImages() {
    std::vector<SceneObject*> below;
    CollectBelow(Owner(), below);
    images.clear();
    for (SceneObject* object : below) {
        object->SetActive(true);
        const Ref<ui::Image> image = object->GetComponent<ui::Image>();
        images.push_back(image ? image : object->AddComponent<ui::Image>());
    }
    while (std::ssize(images) < kNumSizeMax) {
        const Ref<SceneObject> digit = SceneObject::Create(fmt::format("Num{}", images.size()), Owner());
        images.push_back(digit->AddComponent<ui::Image>());
    }
    for (int position = numSize; position < std::ssize(images); ++position) {
        Hide(position);
    }
}

void UIImageNumber::Layout() {
    const Rect area = Owner().LocalRect();
    const float step = fontSize.x + padding;
    const float alignX = 0.5f * static_cast<float>(horizontal);
    // Turned round because y grows towards max.y: a vertical value of 0 gives 1, the max.y edge,
    // and 2 gives 0, the min.y edge. The pivot uses the same fraction, so the digit lies inside
    // that edge.
    const float alignY = 0.5f * static_cast<float>(2 - static_cast<int>(vertical));
    const int shown = padZero ? numSize : std::min(numSize, IntegerExtension::Length(value));
    for (int position = 0; position < std::ssize(images); ++position) {
        SceneObject& digit = images[position]->Owner();
        digit.SetAnchors(Anchors::Stretch());
        digit.SetPivot({alignX, alignY});
        float x = 0;
        if (horizontal == UIImageNumberAlignTypeH::Left) {
            x = area.min.x + step * static_cast<float>(position);
        } else if (horizontal == UIImageNumberAlignTypeH::Right) {
            x = area.max.x - step * static_cast<float>(numSize - 1 - position);
        } else {
            // Centres the places in use, which are the last ones. With numSize 5, two digits and a
            // step of 20, positions 3 and 4 lie at -10 and +10 from the centre.
            x = area.Center().x + step * (static_cast<float>(shown + 1) / 2 + static_cast<float>(position - numSize));
        }
        digit.SetLocalPosition({x, area.min.y + alignY * area.Height(), 0});
        digit.SetSize(fontSize);
    }
}

void UIImageNumber::DrawDigits() {
    if (std::ssize(sprites) < kDigits) {
        LoadSprites();
    }
    if (images.empty()) {
        BuildImages();
    }
    if (horizontal != UIImageNumberAlignTypeH::Left || padZero) {
        int position = numSize - 1;
        // Takes digits from the lowest up. With numSize 5, 42 puts 2 in position 4 and 4 in
        // position 3; positions 2 to 0 then show 0 or are hidden. Digits beyond numSize are left
        // out.
        for (int rest = numValue; rest != 0 && position >= 0; rest /= 10, --position) {
            Show(position, rest % 10);
        }
        for (; position >= 0; --position) {
            if (padZero) {
                Show(position, 0);
            } else {
                Hide(position);
            }
        }
    } else {
        const int length = IntegerExtension::Length(value);
        for (int position = 0; position < std::ssize(images); ++position) {
            if (position < length) {
                Show(position, IntegerExtension::ValueOf(value, position));
            } else {
                Hide(position);
            }
        }
    }
    // Only the centred layout depends on how many digits are shown; in the other two the digits
    // stay where Layout put them.
    if (horizontal == UIImageNumberAlignTypeH::Cneter) {
        Layout();
    }
}

void UIImageNumber::Show(int position, int digit) {
    ui::Image& image = *images[position];
    // A digit beyond the loaded sprites gets an empty sprite, but its place is still switched on.
    image.sprite = digit < std::ssize(sprites) ? sprites[digit] : Ref<Sprite>();
    image.Owner().SetActive(true);
}

void UIImageNumber::Hide(int position) {
    images[position]->Owner().SetActive(false);
}

}  // namespace Zanvo
