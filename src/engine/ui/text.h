#pragma once

#include "engine/localization/term.h"
#include "engine/text/text_block.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"

namespace engine::ui {

/// Shows a text, or the translation of a term, in its object's rectangle; it shrinks to fit. It lets the pointer
/// through. In a data file, a text with neither an outline nor a colour is written in ink.
class Text : public Graphic, public TextStyle, public Measurable {
public:
    static void Describe(Type<Text>& type);

    Text() { raycastTarget = false; }

    /// What is shown.
    const std::string& GetText() const;
    /// Shows this as it stands, in place of any term.
    void SetText(std::string value);

    const std::string& GetTerm() const { return term.key; }
    /// Shows the term in the current language from now on: `SetTerm("Shop/Level", {{"level", 3}})`. Parameters set
    /// earlier stay.
    void SetTerm(std::string_view key, const TermParameters& newParameters = {});
    void SetParameter(const TermParameter& parameter);

    /// The text as it is set in the rectangle.
    const TextBlock& Block() const;
    Vec2 PreferredSize(Vec2 limit) override;

    /// For a typewriter; tags do not count.
    int visibleCharacters = std::numeric_limits<int>::max();

protected:
    void OnLoaded() override;
    void Draw(const Painter& painter, const Paint& paint) override;

private:
    Term term;
    TermParameters parameters;

    mutable std::string text;
    /// The language that `text` was translated into; empty once the term or a parameter has changed.
    mutable std::string_view language;
    mutable TextBlock block;
    TextBlock measured;
};

/// Reveals the text on its object character by character.
class Typewriter : public Component {
public:
    static void Describe(Type<Typewriter>& type);

    /// Starts over with whatever the text shows.
    void Play();
    /// Shows the rest at once.
    void Skip();
    bool IsTyping() const { return typing; }

    float charactersPerSecond = 30;
    bool realTime = true;
    ActionEvent<> onComplete;

private:
    void Update() override;

    bool typing = false;
    float typed = 0;
};

}  // namespace engine::ui
