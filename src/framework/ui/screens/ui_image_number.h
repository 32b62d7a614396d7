#pragma once

#include "engine/ui/image.h"
#include "framework/framework.h"

namespace Zanvo {

NAMED_ENUM(UIImageNumberAlignTypeH, Left, Cneter, Right);
NAMED_ENUM(UIImageNumberAlignTypeV, Top, Cneter, Bottom);

/// Shows a whole number as a row of digit pictures from an atlas, laid out in its own rectangle. The digits are the
/// images of the objects below it; those that are missing are made.
class UIImageNumber : public Component {
public:
    static void Describe(Type<UIImageNumber>& type);

    int Value() const { return value; }
    /// Keeps the first nine digits of a longer number. A negative one shows as 0.
    void SetValue(int number);

    /// Its atlas is at "Atlas/" followed by this.
    std::string uiAtlas = "UI";
    /// The picture of the digit d is named this followed by d.
    std::string uiSpriteNamePre;
    /// Digit places, 1 to 9.
    int numSize = 5;
    /// The number shown from the start.
    int numValue = 0;
    /// The size of one digit.
    Vec2 fontSize{100, 150};
    /// Between two digits.
    float padding = 10;
    UIImageNumberAlignTypeH horizontal = UIImageNumberAlignTypeH::Left;
    UIImageNumberAlignTypeV vertical = UIImageNumberAlignTypeV::Cneter;
    /// Fills the empty places in front with zeros.
    bool padZero = false;

    static constexpr int kNumSizeMax = 9;

private:
    void OnCreate() override;

    void LoadSprites();
    void BuildImages();
    void Layout();
    void DrawDigits();
    void Show(int position, int digit);
    void Hide(int position);

    int value = 0;
    /// The pictures of 0 to 9.
    std::vector<Ref<Sprite>> sprites;
    /// One for each place, from the left.
    std::vector<Ref<ui::Image>> images;
};

}  // namespace Zanvo
