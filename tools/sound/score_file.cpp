/*
 * Loads a score's XML and takes checked values from its attributes. Since the Take functions
 * remove what they read, an attribute still there afterwards is one that nothing asked for, and
 * RejectUntaken reports it. The raw text is kept because Fail counts its line breaks to turn an
 * offset into a line.
 */
#include "sound/score_file.h"

#include <algorithm>
#include <charconv>
#include <fstream>

#include <fmt/format.h>

namespace sound {

ScoreFile::ScoreFile(std::filesystem::path file) : path(std::move(file)) {
    std::ifstream stream(path);
    if (!stream) {
        throw std::runtime_error(fmt::format("cannot read {}", path.string()));
    }
    text.assign(std::istreambuf_iterator<char>(stream), {});
    if (const pugi::xml_parse_result result = document.load_string(text.c_str()); !result) {
        Fail(result.offset, result.description());
    }
}

void ScoreFile::RejectUntaken(pugi::xml_node element) {
    if (const pugi::xml_attribute attribute = element.first_attribute()) {
        throw std::runtime_error(fmt::format("<{}> has no '{}'", element.name(), attribute.name()));
    }
}

void ScoreFile::Fail(ptrdiff_t offset, std::string_view problem) const {
    const auto line = 1 + std::ranges::count(std::string_view(text).substr(0, offset), '\n');
    throw std::invalid_argument(fmt::format("{}:{}: {}", path.string(), line, problem));
}

std::string TakeText(pugi::xml_node element, const char* name, const char* fallback) {
    const pugi::xml_attribute attribute = element.attribute(name);
    if (!attribute && !fallback) {
        throw std::runtime_error(fmt::format("<{}> needs '{}'", element.name(), name));
    }
    // Copied before the attribute is removed, because as_string points into the document.
    std::string value = attribute.as_string(fallback);
    element.remove_attribute(attribute);
    return value;
}

double TakeNumber(pugi::xml_node element, const char* name, double fallback) {
    const std::string text = TakeText(element, name, "");
    const char* end = text.data() + text.size();
    double number = fallback;
    // An absent or empty attribute ends the parse where it starts, which is also the end, and
    // `number` keeps the fallback. "3x" stops before the x and is refused.
    if (std::from_chars(text.data(), end, number).ptr != end) {
        throw std::runtime_error(fmt::format("'{}' is not a number", text));
    }
    return number;
}

double TakePositive(pugi::xml_node element, const char* name, double fallback) {
    const double number = TakeNumber(element, name, fallback);
    // The fallback is tested too, so a fallback of 0 makes the attribute compulsory.
    if (number <= 0) {
        throw std::runtime_error(fmt::format("<{}> needs '{}' above 0", element.name(), name));
    }
    return number;
}

}  // namespace sound
