/*
 * Keeps rewarded videos and interstitials loaded without being asked, one source at a time. OnInit
 * wraps each source in an entry that tracks its deadline, and a hidden object calls Update every
 * frame. Update queues the entries that need loading, gives the first one the turn and frees the
 * turn when its load ends. Entries are referred to by address in the queue, the turn and the event
 * handlers, so they must not move.
 */
#include "services/ads/ad_channel_auto_load.h"

#include "engine/routine/time.h"
#include "engine/scene/scene_object.h"

namespace Zanvo {
namespace {

constexpr float kLoadPatience = 20;
constexpr float kShowPatience = 10;
constexpr float kFailurePatience = 5;

/// Gives a plain object a call every frame.
class UpdateListener : public Component {
public:
    void Update() override { action(); }

    Action action;
};

}  // namespace

ADChannelAutoLoadAble::AutoLoaderSource::AutoLoaderSource(ADSource& source) : Source(source) {
    source.OnLoadRequest += {this, [this] { SetTimer(kLoadPatience); }};
    source.OnShowRequest += {this, [this] { SetTimer(kShowPatience); }};
    const auto onLoaded = [this](bool success) {
        if (!success) {
            SetTimer(kFailurePatience);
        }
    };
    source.OnLoaded += {this, onLoaded};
}

// An unloaded source needs loading at once and a ready one never does. In any other state it must
// first outlast its timer. A load requested at 100 may be tried again after 120, but a failure
// reported at 103 moves that to 108.
bool ADChannelAutoLoadAble::AutoLoaderSource::NeedLoad() const {
    const SourceState state = Source.GetState();
    return state == SourceState::Unload || (state != SourceState::Ready && OverTime());
}

void ADChannelAutoLoadAble::AutoLoaderSource::SetTimer(float time) {
    timer = Time::Elapsed() + time;
}

bool ADChannelAutoLoadAble::AutoLoaderSource::OverTime() const {
    return Time::Elapsed() > timer;
}

void ADChannelAutoLoadAble::OnInit(const ADSetting& setting) {
    // The base builds the locations that Watch goes through, so it has to run first.
    ADChannelBase::OnInit(setting);
    // Watched before the interstitials, so when both need loading in the same frame the videos are
    // queued ahead.
    Watch(RewardedVideos);
    Watch(Interstitials);

    const Ref<SceneObject> host = SceneObject::Create("ADChannelAutoLoadAble");
    host->hideFlags = HideFlags::HideInHierarchy;
    host->KeepAcrossScenes();
    host->AddComponent<UpdateListener>()->action = {this, &ADChannelAutoLoadAble::Update};
}

void ADChannelAutoLoadAble::Watch(const Locations& locations) {
    for (const auto& location : locations) {
        for (const auto& source : location->Sources) {
            // Sources of another class are left out, and are neither loaded here nor found by
            // GetSource.
            if (auto* tracked = dynamic_cast<ADSource*>(source.get())) {
                autoLoadSources.emplace_back(*tracked);
                // Of two sources with the same UnitID the later is the one found, though both are
                // kept loaded.
                allSource.insert_or_assign(tracked->UnitID, tracked);
            }
        }
    }
}

Ref<ADSource> ADChannelAutoLoadAble::GetSource(std::string_view id) const {
    const auto found = allSource.find(id);
    return found == allSource.end() ? nullptr : found->second;
}

void ADChannelAutoLoadAble::QueueNeedySources() {
    for (AutoLoaderSource& entry : autoLoadSources) {
        // An entry that has the turn or is already queued is passed over, so each appears at most
        // once however many frames it waits.
        if (&entry != current_sources && entry.NeedLoad() && std::ranges::find(waiting, &entry) == waiting.end()) {
            waiting.push_back(&entry);
        }
    }
}

void ADChannelAutoLoadAble::Update() {
    if (!IsNetworkReachable()) {
        return;
    }
    QueueNeedySources();
    // A late report may have served a waiting source, and nothing would ever end its turn.
    std::erase_if(waiting, [](const AutoLoaderSource* entry) { return !entry->NeedLoad(); });
    // Ends a turn whose callback has not done so, but not while the source is still loading.
    if (current_sources && !current_sources->NeedLoad() && !current_sources->Source.IsLoading) {
        current_sources = nullptr;
    }

    if (!current_sources && !waiting.empty()) {
        current_sources = waiting.front();
        waiting.pop_front();
    }
    // An entry that keeps the turn past its deadline needs loading again, and is asked again here.
    if (current_sources && current_sources->NeedLoad()) {
        current_sources->Source.Load([this, entry = current_sources](bool /*success*/) {
            // A late answer may arrive when another entry has the turn. Comparing with the
            // captured entry keeps it from ending that one.
            if (current_sources == entry) {
                current_sources = nullptr;
            }
        });
    }
}

}  // namespace Zanvo
