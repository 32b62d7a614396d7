/*
 * Answers script commands that inspect the game; none of them runs a game frame. LookCommands
 * pairs each handler with its usage and help text. A check that fails throws through Fail, and one
 * that passes returns quietly. Two of them rely on state kept in the playthrough between calls:
 * the noted object count and the set of clips heard.
 */
#include "drive/command.h"
#include "drive/target.h"
#include "engine/core/files.h"
#include "engine/render/rendering.h"
#include "engine/scene/scene.h"
#include "engine/ui/audit.h"

namespace fendrake::drive {
namespace {

std::vector<Ref<SceneObject>> VisibleWithin(const SceneObject& top) {
    std::vector<Ref<SceneObject>> objects = VisibleObjects();
    std::erase_if(objects, [&](const Ref<SceneObject>& object) { return !object->IsChildOf(top); });
    return objects;
}

void PrintTree(Playthrough& /*play*/, Parameters parameters) {
    for (const Ref<SceneObject>& object :
         parameters.Has(0) ? VisibleWithin(ObjectOf(parameters[0])) : VisibleObjects()) {
        fmt::print("{}\n", Describe(*object));
    }
}

void SaveShot(Playthrough& /*play*/, Parameters parameters) {
    WriteFile(parameters[0], Rendering::Screenshot().EncodePng());
}

void PrintStats(Playthrough& /*play*/, Parameters parameters) {
    Rendering::Screenshot();
    const Rendering::Statistics stats = Rendering::Stats();
    // Dividing by 2^20 turns bytes into MiB, so 3,145,728 bytes print as 3.0.
    fmt::print("draw calls: {}\nobjects: {}\ntexture memory: {:.1f} MiB\n", stats.drawCalls, Scene::ObjectCount(),
               static_cast<double>(stats.textureBytes) / (1 << 20));
    // The limit itself passes: with 200 given, 200 draw calls are accepted and 201 fail.
    if (parameters.Has(0) && static_cast<float>(stats.drawCalls) > parameters.Number(0)) {
        Fail("{} draw calls, more than {}", stats.drawCalls, parameters[0]);
    }
}

void CompareObjects(Playthrough& play, Parameters parameters) {
    const int count = Scene::ObjectCount();
    // Without a margin the count replaces any earlier mark, and nothing is checked.
    if (!parameters.Has(0)) {
        play.objectMark = count;
        return;
    }
    if (!play.objectMark) {
        Fail("no object count has been noted yet");
    }
    // With a mark of 400 and a margin of 10, 410 objects pass and 411 fail. The mark stays, so
    // later checks still measure from 400.
    if (static_cast<float>(count - *play.objectMark) > parameters.Number(0)) {
        Fail("{} objects, {} more than the {} noted", count, count - *play.objectMark, *play.objectMark);
    }
}

void ExpectText(Playthrough& /*play*/, Parameters parameters) {
    std::vector<std::string> texts;
    for (const Ref<SceneObject>& object : VisibleWithin(ObjectOf(parameters[0]))) {
        const std::string text = TextOf(*object);
        // One match on any object is enough, and case counts. Texts that do not match are gathered
        // only for the failure message.
        if (text.find(parameters[1]) != std::string::npos) {
            return;
        }
        if (!text.empty()) {
            texts.push_back(text);
        }
    }
    Fail("'{}' reads {:?}, not {:?}", parameters[0], fmt::to_string(fmt::join(texts, " | ")), parameters[1]);
}

void RunAudit(Playthrough& /*play*/, Parameters /*parameters*/) {
    if (const std::vector<std::string> problems = ui::Audit(); !problems.empty()) {
        Fail("the audit found:\n  {}", fmt::join(problems, "\n  "));
    }
}

void ExpectHeard(Playthrough& play, Parameters parameters) {
    // Erasing both tests for the clip and forgets it, so a second check needs it to play again.
    // The set holds a name once, so three plays before a check satisfy just that one.
    if (play.heard.erase(parameters[0]) == 0) {
        Fail("'{}' has not played; these have: {}", parameters[0], fmt::join(play.heard, ", "));
    }
}

}  // namespace

std::vector<Command> LookCommands() {
    return {
        {"tree [TARGET]", "List what is visible: path, rectangle, text, whether it takes taps", PrintTree},
        {"shot FILE", "Save the screen as a PNG picture", SaveShot},
        {"stats [MOST_DRAW_CALLS]", "Print draw calls, objects and texture memory; fail on more draw calls than that",
         PrintStats},
        {"objects [MARGIN]", "Note the number of objects; with a margin, fail if it has grown by more since",
         CompareObjects},
        {"text TARGET SUBSTRING", "Fail unless a text on or below it contains that", ExpectText},
        {"audit", "Fail on clipped or untranslated text, a missing glyph, or a control too small or off the screen",
         RunAudit},
        {"heard CLIP", "Fail unless that clip has played since it was last asked about", ExpectHeard},
    };
}

}  // namespace fendrake::drive
