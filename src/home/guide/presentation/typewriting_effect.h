#pragma once

#include "app/app.h"
#include "engine/scene/component.h"

namespace fendrake {

/// Reveals the text on its object in steps of one character, in scaled time.
class TypewritingEffect : public Component {
public:
    static void Describe(Type<TypewritingEffect>& type);

    void StartWriting();
    /// Shows the rest at once.
    void StopWriting();
    bool isShowing() const { return showing; }
    int CurrentNum() const { return m_Num; }

    /// Seconds for each character.
    float m_TimeSpace = 0.25f;
    bool beginOnStart = true;

private:
    void OnEnable() override;
    void Update() override;

    int Length() const;
    void Reveal(int characters);

    int m_Num = 0;
    float m_TimeCount = 0;
    bool showing = false;
};

}  // namespace fendrake
