/*
 * Reads a folder of XML scores: the instruments first, then the other files, whose elements become
 * tunes or clips. A tune takes the times and chords of its steps from a Metre; a clip sets its
 * words at an even pace, without chords. Both hand their steps to ReadPart, which turns them into
 * notes for one instrument. Reading an attribute removes it from the element, so each can be taken
 * only once.
 */
#include "sound/score.h"

#include <set>

#include "sound/metre.h"
#include "sound/score_file.h"

namespace sound {
namespace {

// Targets on the scale of Loudness. A clip's "level" is added to its target, so -3 makes -20; a
// tune's target is fixed.
constexpr double kTuneLoudness = -21;
constexpr double kClipLoudness = -17;

using Instruments = std::map<std::string, Instrument>;

Fading TakeFading(pugi::xml_node element, const std::string& name) {
    // For "bend" this reads "bend" and "bendTime". An absent amount is 0, which Fading::At keeps
    // at 0 throughout, and the time has to be above 0 because At divides by it.
    return {TakeNumber(element, name.c_str(), 0), TakePositive(element, (name + "Time").c_str(), 1)};
}

Voice ReadVoice(pugi::xml_node element) {
    static const std::map<std::string, Wave> kWaves{{"Sine", Wave::Sine},
                                                    {"Triangle", Wave::Triangle},
                                                    {"Square", Wave::Square},
                                                    {"Saw", Wave::Saw},
                                                    {"Noise", Wave::Noise}};
    static const std::map<std::string, Pass> kPasses{
        {"all", Pass::All}, {"low", Pass::Low}, {"band", Pass::Band}, {"high", Pass::High}};
    // A default Voice supplies most fallbacks, so changing a default in the struct changes it here
    // too.
    const Voice usual;
    return {.wave = Choose(kWaves, element.name()),
            .ratio = TakePositive(element, "ratio", usual.ratio),
            .gain = TakePositive(element, "gain", usual.gain),
            .attack = TakePositive(element, "attack", usual.attack),
            .decay = TakePositive(element, "decay", usual.decay),
            .sustain = TakeNumber(element, "sustain", usual.sustain),
            .release = TakePositive(element, "release", usual.release),
            .bend = TakeFading(element, "bend"),
            .vibrato = TakeNumber(element, "vibrato", usual.vibrato),
            .vibratoRate = TakePositive(element, "vibratoRate", usual.vibratoRate),
            .modulation = TakeFading(element, "modulation"),
            .modulationRatio = TakePositive(element, "modulationRatio", usual.modulationRatio),
            .pass = Choose(kPasses, TakeText(element, "pass", "all")),
            .cutoff = TakePositive(element, "cutoff", usual.cutoff),
            .resonance = TakePositive(element, "resonance", usual.resonance),
            .sweep = TakeFading(element, "sweep")};
}

Instruments ReadInstruments(const ScoreFile& file) {
    Instruments instruments;
    file.ForEachChild(file.Root(), [&](pugi::xml_node element) {
        // The first mention of a name creates the instrument, and a later element of the same name
        // adds its voices to it.
        Instrument& instrument = instruments[TakeText(element, "name")];
        file.ForEachChild(element, [&](pugi::xml_node voice) { instrument.voices.push_back(ReadVoice(voice)); });
    });
    return instruments;
}

Metre ReadMetre(pugi::xml_node tune) {
    Metre metre{.tempo = TakePositive(tune, "tempo"),
                .beats = static_cast<int>(TakePositive(tune, "beats", 4)),
                .swing = TakeNumber(tune, "swing", 0)};
    // Spaces part the bars and commas the chords within a bar: "C F,G C" is three bars, with F and
    // G sharing the second.
    for (const std::string& bar : Split(TakeText(tune, "chords"))) {
        std::vector<Chord>& chords = metre.chords.emplace_back();
        for (const std::string& name : Split(bar, ",")) {
            chords.emplace_back(name);
        }
    }
    return metre;
}

Part ReadPart(pugi::xml_node element, const Instruments& instruments, const std::vector<Step>& steps) {
    // The element's own name picks the instrument, and the part keeps a copy of it.
    Part part{.instrument = Choose(instruments, element.name()),
              .notes = ReadNotes(steps, ParsePitch(TakeText(element, "home", "C4"))),
              .level = TakeNumber(element, "level", 0),
              .pan = TakeNumber(element, "pan", 0)};
    // A part of nothing but rests would give AddPart an empty track, whose loudness of minus
    // infinity no finite gain can bring to a level.
    if (part.notes.empty()) {
        throw std::runtime_error("the part has no notes");
    }
    return part;
}

Score ReadTune(const ScoreFile& file, pugi::xml_node tune, const Instruments& instruments) {
    const Metre metre = ReadMetre(tune);
    Score score{.file = "bgms/" + TakeText(tune, "name") + ".ogg",
                .loudness = kTuneLoudness,
                .room = TakeNumber(tune, "room", 0),
                .loop = metre.Length()};
    file.ForEachChild(tune, [&](pugi::xml_node part) {
        // Unless told otherwise a beat has two steps, so a bar of 4 beats takes 8 words.
        const auto stepsPerBar = static_cast<size_t>(TakePositive(part, "steps", 2 * metre.beats));
        const auto steps = metre.Lay(part.child_value(), stepsPerBar, TakeText(part, "bars", ""));
        score.parts.push_back(ReadPart(part, instruments, steps));
    });
    return score;
}

Score ReadClip(const ScoreFile& file, pugi::xml_node clip, const Instruments& instruments) {
    Score score{.file = "clips/" + TakeText(clip, "name") + ".ogg",
                .loudness = kClipLoudness + TakeNumber(clip, "level", 0),
                .room = TakeNumber(clip, "room", 0)};
    const double step = TakePositive(clip, "step");
    file.ForEachChild(clip, [&](pugi::xml_node part) {
        std::vector<Step> steps;
        double time = TakeNumber(part, "at", 0);
        for (const std::string& word : Split(part.child_value())) {
            // The chord stays empty, so ReadNotes refuses a "*" or a chord degree in a clip.
            steps.push_back({word, time, time + step});
            time += step;
        }
        score.parts.push_back(ReadPart(part, instruments, steps));
    });
    return score;
}

}  // namespace

std::vector<Score> ReadScores(const std::filesystem::path& folder) {
    static const std::map<std::string, decltype(&ReadTune)> kReaders{{"Tune", ReadTune}, {"Clip", ReadClip}};
    const std::filesystem::path instrumentsPath = folder / "instruments.xml";
    const Instruments instruments = ReadInstruments(ScoreFile(instrumentsPath));

    std::vector<Score> scores;
    // A directory lists its entries in no particular order; the set sorts them, so the scores come
    // in the same order on every run.
    for (const auto& path : std::set<std::filesystem::path>(std::filesystem::directory_iterator(folder), {})) {
        // The listed paths are built from `folder` just as instrumentsPath is, so comparing them
        // is enough to leave the instruments out.
        if (path.extension() == ".xml" && path != instrumentsPath) {
            const ScoreFile file(path);
            file.ForEachChild(file.Root(), [&](pugi::xml_node element) {
                // Both readers have the same signature, so the element's name alone decides which
                // one runs.
                scores.push_back(Choose(kReaders, element.name())(file, element, instruments));
            });
        }
    }
    return scores;
}

}  // namespace sound
