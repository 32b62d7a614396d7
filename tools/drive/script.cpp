/*
 * Feeds out commands line by line from a stack of open sources. Next reads from the top one; an
 * `include` or `repeat` line puts another on top, and a source that ends is taken off, so reading
 * goes on where the outer script stopped. Errors are thrown as std::runtime_error, while `place`
 * keeps the line last read.
 */
#include "drive/script.h"

#include <fstream>
#include <iomanip>
#include <iostream>
#include <sstream>

#include <fmt/format.h>

#include "engine/core/numbers.h"

namespace fendrake::drive {
namespace {

constexpr std::size_t kDeepestInclude = 16;

std::vector<std::string> SplitWords(const std::string& line) {
    std::istringstream stream(line);
    std::vector<std::string> words;
    // A # counts as a comment only where a word would begin: `tap "Big Button" #1` gives two
    // words, but `a#1` stays one.
    for (std::string word; (stream >> std::ws).peek() != '#' && stream >> std::quoted(word);) {
        words.push_back(word);
    }
    return words;
}

int RepeatCount(const std::string& word) {
    const std::optional<int> count = engine::ParseNumber<int>(word);
    if (!count || *count < 1) {
        throw std::runtime_error(fmt::format("'{}' is not a number of times", word));
    }
    return *count;
}

}  // namespace

Script::Script(const std::filesystem::path& file) : place(file.string()) {
    Open(file);
}

std::optional<std::vector<std::string>> Script::Next() {
    while (!sources.empty()) {
        Source& source = sources.back();
        std::string line;
        if (!std::getline(*source.stream, line)) {
            // Moved out first, because pop_back destroys what `source` refers to. Popping before
            // Open also keeps a repeated script from getting deeper with each round.
            const Source ended = std::move(source);
            sources.pop_back();
            if (ended.repeats > 0) {
                Open(ended.file, ended.repeats - 1);
            }
            continue;
        }
        place = fmt::format("{}:{}", source.file.string(), ++source.line);
        std::vector<std::string> words = SplitWords(line);
        if (words.size() == 2 && words.front() == "include") {
            Open(Resolve(words.back()));
        } else if (words.size() == 3 && words.front() == "repeat") {
            // `repeat 3 x` opens x with 2 repeats left, so it is read three times. Open may move
            // the elements of `sources`, so `source` must not be used after it.
            Open(Resolve(words.back()), RepeatCount(words[1]) - 1);
        } else if (!words.empty()) {
            return words;
        }
    }
    return std::nullopt;
}

std::filesystem::path Script::Resolve(const std::filesystem::path& path) const {
    return sources.empty() ? path : sources.back().file.parent_path() / path;
}

void Script::Open(const std::filesystem::path& file, int repeats) {
    if (sources.size() == kDeepestInclude) {
        throw std::runtime_error("the scripts include each other without end");
    }
    // The standard input gets a stream of its own over the buffer of std::cin, so that Source can
    // own it. Its repeats are 0, as it cannot be read again from the start.
    if (file == "-") {
        sources.push_back({file, std::make_unique<std::istream>(std::cin.rdbuf()), 0, 0});
    } else if (auto stream = std::make_unique<std::ifstream>(file); *stream && !is_directory(file)) {
        sources.push_back({file, std::move(stream), 0, repeats});
    } else {
        throw std::runtime_error("cannot read " + file.string());
    }
}

}  // namespace fendrake::drive
