/*
 * Uncovers a text by raising its count of visible characters. StartWriting sets it to zero, Update
 * raises it, and StopWriting shows everything.
 */
#include "home/guide/presentation/typewriting_effect.h"

#include "engine/routine/time.h"
#include "engine/ui/text.h"

namespace fendrake {

void TypewritingEffect::Describe(Type<TypewritingEffect>& type) {
    type.Extends<Component>().Field("m_TimeSpace", &TypewritingEffect::m_TimeSpace);
    type.Field("beginOnStart", &TypewritingEffect::beginOnStart);
}

void TypewritingEffect::OnEnable() {
    if (beginOnStart) {
        StartWriting();
    }
}

void TypewritingEffect::StartWriting() {
    showing = true;
    Reveal(0);
}

void TypewritingEffect::StopWriting() {
    showing = false;
    Reveal(Length());
}

void TypewritingEffect::Update() {
    // Reveal resets m_TimeCount, so the wait starts anew after each character. Three characters at
    // 0.25 appear at about 0.25, 0.5 and 0.75 seconds, and showing ends at about 1.
    if (showing && Time::Elapsed() - m_TimeCount > m_TimeSpace) {
        if (m_Num < Length()) {
            Reveal(m_Num + 1);
        } else {
            StopWriting();
        }
    }
}

int TypewritingEffect::Length() const {
    return GetComponent<ui::Text>()->Block().CharacterCount();
}

void TypewritingEffect::Reveal(int characters) {
    m_TimeCount = Time::Elapsed();
    m_Num = characters;
    GetComponent<ui::Text>()->visibleCharacters = characters;
}

}  // namespace fendrake
