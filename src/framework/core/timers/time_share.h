#pragma once

#include "engine/core/strings.h"
#include "engine/scene/component.h"
#include "framework/framework.h"

namespace Zanvo::Timers {

/// Named channels of time, each with a scale of its own, so that groups of objects can run at different speeds. The
/// channel "Global" scales every other one as well.
namespace TimeShare {

inline constexpr std::string_view kDefaultKey = "Global";
inline constexpr float kDefaultValue = 1;

template <class Map, class Key>
typename Map::mapped_type GetValue(const Map& dic, const Key& key, typename Map::mapped_type defaultValue) {
    const auto found = dic.find(key);
    return found == dic.end() ? defaultValue : found->second;
}

/// Adds or replaces, despite its name: unlike IDictionaryExtension::TryAdd it overwrites on purpose, since setting a
/// channel's scale again must take effect.
template <class Map>
void TryAdd(Map& dic, typename Map::key_type key, typename Map::mapped_type value) {
    dic.insert_or_assign(std::move(key), std::move(value));
}

/// The channel of each object that is not on the default one.
std::unordered_map<Handle, std::string>& ObjKeyDic();
/// The scale of each channel that has been given one.
StringMap<float>& KeyScaleDic();

/// A channel, given by its name or by an object that is on it.
struct Channel {
    Channel(std::string_view key) : key(key) {}
    Channel(const char* key) : key(key) {}
    Channel(const Object& object);

    std::string key;
};

float GlobalTimeScale();
void SetGlobalTimeScale(float timeScale);
float EngineDeltaTime();

float GetTimeScale(const Channel& channel);
/// Throws for a channel without a name.
void SetTimeScale(const Channel& channel, float timeScale);
/// The global scale applies on top of the channel's, even when the channel is the global one.
float GetDeltaTime(const Channel& channel);
float GetDeltaTimeWithoutGlobal(const Channel& channel);

}  // namespace TimeShare

/// A component that lives on one channel of time.
class TimeShareBehaviour : public Component {
public:
    static void Describe(Type<TimeShareBehaviour>& type);

    float DeltaTime() const { return TimeShare::GetDeltaTime(OwnChannel()); }
    float DeltaTimeWithoutGlobal() const { return TimeShare::GetDeltaTimeWithoutGlobal(OwnChannel()); }
    float TimeScale() const { return TimeShare::GetTimeScale(OwnChannel()); }
    void SetTimeScale(float timeScale) { TimeShare::SetTimeScale(OwnChannel(), timeScale); }

    std::string key{TimeShare::kDefaultKey};
    /// Whether the channel is looked up by the component itself, rather than by `key`.
    bool singleMode = false;

private:
    TimeShare::Channel OwnChannel() const { return singleMode ? TimeShare::Channel(*this) : TimeShare::Channel(key); }
};

}  // namespace Zanvo::Timers
