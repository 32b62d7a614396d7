#pragma once

#include "framework/ui/screens/ui_behaviour.h"

namespace Zanvo {

/// Draws its object, and every renderer below it, a fixed number of orders above the screen that it lies in.
class UISorting : public Component {
public:
    static void Describe(Type<UISorting>& type);

    static void Sort(SceneObject& object);
    static void Sort(SceneObject& object, int offset);

    /// Looks for the screen again when it has none, or when forced, and sorts under it.
    void AutoSort(bool force);
    void Sort(UIBehaviour& screen);

    int orderInUIBehaviour = 0;
    /// The screen of the last Sort.
    Ref<UIBehaviour> uiBehaviour;

private:
    void OnEnable() override;
};

}  // namespace Zanvo
