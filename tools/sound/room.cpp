#include "sound/room.h"

#include <array>

#include "sound/filter.h"

namespace sound {
namespace {

/// Seconds until the echo has fallen by 60 dB.
constexpr double kRingTime = 1.1;
/// In frames. They are primes, so that no two echoes keep coinciding and ring as a tone.
constexpr std::array<size_t, 8> kPathLengths{743, 937, 1151, 1373, 1613, 1867, 2153, 2467};

/// One way across the room, which delays the sound and takes some of it, the treble first.
class Path {
public:
    explicit Path(size_t length) : line(length), gain(GainOf(-60 * SecondsIn(length) / kRingTime)) {}

    double Arriving() const { return line[position]; }

    void Send(double sample) {
        line[position] = gain * softening(sample);
        position = (position + 1) % line.size();
    }

private:
    std::vector<double> line;
    size_t position = 0;
    double gain;
    Filter<double> softening{Pass::Low, 6000, 0.6};
};

}  // namespace

void AddRoom(Samples& samples, double amount) {
    std::vector<Path> paths(kPathLengths.begin(), kPathLengths.end());
    const double pathCount = kPathLengths.size();
    Filter<double> withoutBass(Pass::High, 280);

    samples.resize(samples.size() + FramesIn(kRingTime));
    for (Frame& frame : samples) {
        Frame echo(0);
        for (size_t index = 0; index < paths.size(); ++index) {
            echo[index % 2] += paths[index].Arriving();
        }
        // Taking twice the mean from every path scatters each into all the others and neither adds nor loses energy.
        const double scattered = 2 * (echo.x + echo.y) / pathCount;
        const double entering = withoutBass(frame.x + frame.y) / pathCount;
        for (Path& path : paths) {
            path.Send(entering + path.Arriving() - scattered);
        }
        frame += amount * echo;
    }
}

}  // namespace sound
