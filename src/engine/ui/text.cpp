/*
 * Shows a plain string or a translated term, and can reveal it bit by bit. Translation waits until
 * the text is read: a new term or parameter empties `language`, and GetText translates when that
 * differs from the current language, so a change of language is picked up the same way. Typewriter
 * works by raising visibleCharacters on the Text of its own object, which must have one.
 */
#include "engine/ui/text.h"

#include "engine/localization/localization.h"
#include "engine/routine/time.h"

namespace engine::ui {

void Text::Describe(Type<Text>& type) {
    type.Extends<Graphic>().Field("text", &Text::text).Field("term", &Text::term);
    DescribeStyle(type);
}

const std::string& Text::GetText() const {
    if (!term.IsEmpty() && language != Localization::Language()) {
        text = Localization::Translate(term, parameters);
        language = Localization::Language();
    }
    return text;
}

void Text::SetText(std::string value) {
    // With no term, GetText leaves the string alone whatever the language.
    term = {};
    text = std::move(value);
}

void Text::SetTerm(std::string_view key, const TermParameters& newParameters) {
    if (key.empty()) {
        SetText({});
    } else if (key != term.key) {
        term.key = key;
        language = {};
    }
    for (const TermParameter& parameter : newParameters) {
        SetParameter(parameter);
    }
}

// An equal value returns before `language` is emptied, so setting the same parameter again costs
// no new translation.
void Text::SetParameter(const TermParameter& parameter) {
    const auto old = std::ranges::find(parameters, parameter.name, &TermParameter::name);
    if (old == parameters.end()) {
        parameters.push_back(parameter);
    } else if (std::exchange(old->value, parameter.value) == parameter.value) {
        return;
    }
    language = {};
}

const TextBlock& Text::Block() const {
    block.Set(GetText(), *this, Owner().Size());
    return block;
}

Vec2 Text::PreferredSize(Vec2 limit) {
    // Has its own block, so that measuring with another limit does not disturb the one that is
    // drawn.
    measured.Set(GetText(), *this, limit);
    return glm::ceil(measured.Extent());
}

void Text::OnLoaded() {
    if (outline == 0 && color == Color::White()) {
        color = outlineColor;
    }
}

void Text::Draw(const Painter& painter, const Paint& paint) {
    Block().Draw(painter, Owner().LocalRect(), paint, visibleCharacters);
}

void Typewriter::Describe(Type<Typewriter>& type) {
    type.Extends<Component>().Field("charactersPerSecond", &Typewriter::charactersPerSecond);
    type.Field("realTime", &Typewriter::realTime).Field("onComplete", &Typewriter::onComplete);
    type.Action("Play", &Typewriter::Play).Action("Skip", &Typewriter::Skip);
}

void Typewriter::Play() {
    typing = true;
    typed = 0;
    GetComponent<Text>()->visibleCharacters = 0;
}

void Typewriter::Skip() {
    // Typing is cleared before onComplete runs, so a listener may call Play again, and a Skip when
    // nothing is being typed does nothing.
    if (std::exchange(typing, false)) {
        GetComponent<Text>()->visibleCharacters = std::numeric_limits<int>::max();
        onComplete();
    }
}

void Typewriter::Update() {
    if (!typing) {
        return;
    }
    Text& text = *GetComponent<Text>();
    // Fractions carry over: 30 characters a second at 0.02 s a frame adds 0.6, showing 0, 1, 1,
    // then 2.
    typed += charactersPerSecond * (realTime ? Time::UnscaledDelta() : Time::Delta());
    text.visibleCharacters = FloorToInt(typed);
    // Counted anew in each typing frame, so a text that changes midway is followed. An empty one
    // completes at the first update.
    if (text.visibleCharacters >= text.Block().CharacterCount()) {
        Skip();
    }
}

}  // namespace engine::ui
