/*
 * Plays an advert inside the game and reports its course to the listener as a network would. Play
 * picks a reel and starts Run, which stops game time, counts down, fades out and restores the
 * speed. `closing` ends the countdown early, and then no reward is reported.
 */
#include "services/ads/advert_film.h"

#include "engine/core/per_engine.h"
#include "engine/routine/time.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace fendrake {
namespace {

using Zanvo::AdReport;

struct Showings {
    std::size_t count = 0;
};

}  // namespace

void AdvertFilm::Describe(Type<AdvertFilm>& type) {
    using Self = AdvertFilm;
    type.Extends<Component>().Field("rewards", &Self::rewards).Field("duration", &Self::duration);
    type.Field("bowSeconds", &Self::bowSeconds).Field("fadeSeconds", &Self::fadeSeconds).Field("reels", &Self::reels);
    type.Field("picture", &Self::picture).Field("countdown", &Self::countdown).Field("dial", &Self::dial);
    type.Field("onWatched", &Self::onWatched).Action("Close", &Self::Close);
}

void AdvertFilm::Play(Zanvo::AdListener reportTo) {
    listener = std::move(reportTo);
    // With three reels, successive films show 0, 1, 2 and 0 again. `reels` must not be empty, as
    // its size is the divisor.
    reels.at(PerEngine<Showings>().count++ % reels.size())->SetActive(true);
    // Fills in the display now, because the countdown starts a frame later.
    ShowTimeLeft(duration);
    StartRoutine(Run());
}

Routine AdvertFilm::Run() {
    listener(AdReport::OnAdOpening);
    // Whoever asked for the advert may yet pause the game, and will expect to find it paused afterwards.
    co_await NextFrame{};
    const float gameSpeed = Time::Scale();
    Time::SetScale(0);

    co_await CountDown();
    if (!closing) {
        if (rewards) {
            listener(AdReport::OnUserEarnedReward);
        }
        onWatched();
        co_await RealSeconds{bowSeconds};
    }
    co_await FadeOut();

    // If something else has set a speed meanwhile, that one stands.
    if (Time::Scale() == 0) {
        Time::SetScale(gameSpeed);
    }
    listener(AdReport::OnAdClosed);
    // No tap may reach the game before that report has.
    co_await NextFrame{};
    Destroy(Owner());
}

Routine AdvertFilm::CountDown() {
    // Game time is stopped, so only the unscaled delta moves this forward.
    for (float left = duration; left > 0 && !closing; left -= Time::UnscaledDelta()) {
        ShowTimeLeft(left);
        co_await NextFrame{};
    }
}

Routine AdvertFilm::FadeOut() {
    // Zero `fadeSeconds` skips the loop, and with it the division.
    for (float left = fadeSeconds; left > 0; left -= Time::UnscaledDelta()) {
        picture->alpha = left / fadeSeconds;
        co_await NextFrame{};
    }
}

void AdvertFilm::ShowTimeLeft(float seconds) {
    // Rounds up, so 4.2 seconds reads 5; with a duration of 10 the dial is at 0.42. The duration
    // must be above zero.
    countdown->SetText(fmt::to_string(CeilToInt(seconds)));
    dial->fillAmount = seconds / duration;
}

}  // namespace fendrake
