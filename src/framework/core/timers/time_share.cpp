/*
 * Turns a channel into a time step in two lookups: an object's handle gives a channel name, and
 * the name gives a scale. Both maps hold only exceptions, so an object without an entry is on
 * "Global" and a channel without one runs at 1. Functions that take a Channel accept a name or an
 * object alike, through its implicit constructors.
 */
#include "framework/core/timers/time_share.h"

#include "engine/core/per_engine.h"
#include "engine/routine/time.h"

namespace Zanvo::Timers {
namespace {

struct Channels {
    std::unordered_map<Handle, std::string> objKeyDic;
    StringMap<float> keyScaleDic;
};

}  // namespace

std::unordered_map<Handle, std::string>& TimeShare::ObjKeyDic() {
    return PerEngine<Channels>().objKeyDic;
}

StringMap<float>& TimeShare::KeyScaleDic() {
    return PerEngine<Channels>().keyScaleDic;
}

// Copies the name when the channel is made, so a later change of the object's entry doesn't reach
// a Channel that already exists.
TimeShare::Channel::Channel(const Object& object)
    : key(GetValue(ObjKeyDic(), object.GetHandle(), std::string(kDefaultKey))) {}

float TimeShare::GlobalTimeScale() {
    return GetTimeScale(kDefaultKey);
}

void TimeShare::SetGlobalTimeScale(float timeScale) {
    SetTimeScale(kDefaultKey, timeScale);
}

float TimeShare::EngineDeltaTime() {
    return Time::Delta();
}

float TimeShare::GetTimeScale(const Channel& channel) {
    return TimeShare::GetValue(KeyScaleDic(), channel.key, kDefaultValue);
}

// Given an object without an entry in ObjKeyDic, this sets the scale of "Global", and so changes
// the speed of the other channels too. The value isn't limited: 0 makes the channel's time stand
// still.
void TimeShare::SetTimeScale(const Channel& channel, float timeScale) {
    if (channel.key.empty()) {
        throw std::invalid_argument("a channel of time needs a name");
    }
    TimeShare::TryAdd(KeyScaleDic(), channel.key, timeScale);
}

float TimeShare::GetDeltaTime(const Channel& channel) {
    // With a channel at 0.5, the global scale at 0.5 and a frame of 0.02 s, this gives 0.005 s.
    // For "Global" itself the scale thus counts twice.
    return GetTimeScale(channel) * GlobalTimeScale() * EngineDeltaTime();
}

float TimeShare::GetDeltaTimeWithoutGlobal(const Channel& channel) {
    return GetTimeScale(channel) * EngineDeltaTime();
}

void TimeShareBehaviour::Describe(Type<TimeShareBehaviour>& type) {
    type.Extends<Component>();
    type.Field("key", &TimeShareBehaviour::key).Field("singleMode", &TimeShareBehaviour::singleMode);
}

}  // namespace Zanvo::Timers
