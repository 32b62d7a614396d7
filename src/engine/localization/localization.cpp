/*
 * Finds the words for a key in the current language and fills in their placeholders. The texts are
 * read from JSON assets on first use and kept until another language is chosen, which discards
 * them and tells the listeners. A key without a text stands for itself, while faults in the files
 * are thrown with their file and line.
 */
#include "engine/localization/localization.h"

#include <nlohmann/json.hpp>

#include "engine/assets/resources.h"
#include "engine/platform/platform.h"

namespace engine {
namespace {

using Texts = StringMap<std::string>;

std::string_view ShownFor(std::string_view name) {
    return name.starts_with(Localization::kChinese) ? Localization::kChinese : Localization::kEnglish;
}

// Lines count from 1: two line breaks before the offset give 3. An offset of npos counts the whole
// text and so gives the last line.
int LineAt(std::string_view text, std::size_t offset) {
    return 1 + static_cast<int>(std::ranges::count(text.substr(0, offset), '\n'));
}

void AddTexts(Texts& texts, const TextAsset& source) {
    const auto fail = [&](std::size_t offset, std::string_view problem) {
        throw AssetError(source.file.string(), LineAt(source.text, offset), problem);
    };
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(source.text);
    } catch (const nlohmann::json::parse_error& error) {
        fail(error.byte, error.what());
    }
    for (const auto& [key, text] : document.items()) {
        const auto refuse = [&, &key = key](std::string_view problem) {
            // Looks for the key in quotes. One written with escapes in the file is not found, and
            // the last line is named instead.
            fail(source.text.find('"' + key + '"'), fmt::format("'{}' {}", key, problem));
        };
        if (!text.is_string()) {
            refuse("is not a text");
        }
        const auto& value = text.get_ref<const std::string&>();
        // An existing entry is left as it is, so files may repeat a key with the same text but not
        // with a different one.
        if (texts.try_emplace(key, value).first->second != value) {
            refuse("has another text in an earlier file");
        }
    }
}

Texts ReadLanguage(std::string_view language) {
    Texts texts;
    for (const Ref<TextAsset>& file : Resources::LoadAll<TextAsset>(fmt::format("Languages/{}", language))) {
        AddTexts(texts, *file);
    }
    return texts;
}

struct Translator {
    const Texts& CurrentTexts() {
        if (!texts) {
            // If reading throws, the texts stay unset and the next call tries again.
            texts = ReadLanguage(language);
        }
        return *texts;
    }

    std::string_view language = ShownFor(Platform::Current().language);
    std::optional<Texts> texts;
    Multicast<> onChanged;
};

// The result points into the loaded texts or at the caller's key, so it must not be kept past a
// change of language or the key's own life.
std::string_view TextOrKey(std::string_view key) {
    const Texts& texts = PerEngine<Translator>().CurrentTexts();
    const auto found = texts.find(key);
    return found == texts.end() ? key : found->second;
}

}  // namespace

namespace Localization {

std::string_view Language() {
    return PerEngine<Translator>().language;
}

void SetLanguage(std::string_view name) {
    Translator& translator = PerEngine<Translator>();
    // Compares the languages shown, not the names given: going from one name that falls back to
    // English to another changes nothing.
    if (std::exchange(translator.language, ShownFor(name)) != ShownFor(name)) {
        // Dropped before the listeners run, so that what they look up is already in the new
        // language.
        translator.texts.reset();
        translator.onChanged();
    }
}

Multicast<>& OnLanguageChanged() {
    return PerEngine<Translator>().onChanged;
}

bool Has(std::string_view key) {
    return PerEngine<Translator>().CurrentTexts().contains(key);
}

std::string Translate(std::string_view key, const TermParameters& parameters) {
    const std::string_view text = TextOrKey(key);
    std::string result;
    const char* copied = text.data();
    for (const std::string_view name : Placeholders(text)) {
        const auto parameter = std::ranges::find(parameters, name, &TermParameter::name);
        if (parameter != parameters.end()) {
            // Takes the text up to the opening brace, then the value, itself looked up as a key
            // first; `copied` then moves past the closing brace. "Has {n} left" with n as "3"
            // gives "Has ", "3" and " left". A placeholder without a parameter stays, braces
            // included.
            result.append(copied, name.data() - 1).append(TextOrKey(parameter->value));
            copied = name.data() + name.size() + 1;
        }
    }
    return result.append(copied, text.data() + text.size());
}

std::vector<std::string> Keys() {
    std::vector<std::string> keys;
    std::ranges::copy(PerEngine<Translator>().CurrentTexts() | std::views::keys, std::back_inserter(keys));
    // The hash map has no order of its own, so sorting makes the result repeatable.
    std::ranges::sort(keys);
    return keys;
}

std::vector<std::string_view> Placeholders(std::string_view text) {
    std::vector<std::string_view> names;
    for (std::size_t close = text.find('}'), from = 0; close != text.npos; close = text.find('}', from = close + 1)) {
        const std::size_t open = text.rfind('{', close);
        // The nearest opening brace counts, if it lies after the previous closing one. In "{a}}",
        // the second closing brace finds the brace at 0 again, but `from` is 3, so "a" is not
        // listed twice.
        if (open != text.npos && open >= from) {
            names.push_back(text.substr(open + 1, close - open - 1));
        }
    }
    return names;
}

}  // namespace Localization

bool TextCodec<Term>::Parse(std::string_view text, Term& value) {
    // An empty text is accepted as a term without a key; others must exist in the current
    // language.
    if (!text.empty() && !Localization::Has(text)) {
        throw std::runtime_error(fmt::format("there is no text '{}' in {}", text, Localization::Language()));
    }
    value.key = text;
    return true;
}

std::string TextCodec<Term>::Format(const Term& value) {
    return value.key;
}

}  // namespace engine
