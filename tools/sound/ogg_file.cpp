/*
 * Encodes samples as Ogg Vorbis and decodes them again. WriteOgg feeds an Encoder in blocks:
 * frames enter the analysis state, come out as Vorbis blocks, become packets and wait in the Ogg
 * stream. Only the headers reach the output before Finish, which must therefore be called once,
 * after the last block.
 */
#include "sound/ogg_file.h"

#include <fstream>
#include <memory>
#include <span>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

namespace sound {
namespace {

constexpr int kChannels = 2;
constexpr float kQuality = 0.4f;
constexpr size_t kBlockFrames = 4096;
// Fixed rather than random, because it is stored in every page and the same samples must give the
// same bytes.
constexpr int kStreamSerial = 1;

/// Turns blocks of frames into the pages of one Ogg Vorbis stream.
class Encoder {
public:
    explicit Encoder(std::ostream& output) : output(output) {
        vorbis_info_init(&info);
        if (vorbis_encode_init_vbr(&info, kChannels, kSampleRate, kQuality) != 0) {
            throw std::runtime_error("the Vorbis encoder refuses its settings");
        }
        vorbis_analysis_init(&state, &info);
        vorbis_block_init(&state, &block);
        ogg_stream_init(&stream, kStreamSerial);
        WriteHeaders();
    }

    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    ~Encoder() {
        // Taken down in the reverse of the order of setting up, because the block points to the
        // state and the state to the info.
        ogg_stream_clear(&stream);
        vorbis_block_clear(&block);
        vorbis_dsp_clear(&state);
        vorbis_info_clear(&info);
    }

    void Write(std::span<const Frame> frames) {
        // The library lends one array for each channel, to be filled before vorbis_analysis_wrote
        // is told how many frames arrived.
        float** channels = vorbis_analysis_buffer(&state, static_cast<int>(frames.size()));
        for (size_t frame = 0; frame < frames.size(); ++frame) {
            channels[0][frame] = static_cast<float>(frames[frame].x);
            channels[1][frame] = static_cast<float>(frames[frame].y);
        }
        Encode(frames.size());
    }

    void Finish() {
        // Zero frames tell libvorbis that the input is over, which lets it release the last blocks
        // and mark the end of the stream. Write must therefore not be given an empty span before
        // the end.
        Encode(0);
        WritePages();
    }

private:
    void WriteHeaders() {
        vorbis_comment noComments{};
        ogg_packet headers[3];
        vorbis_analysis_headerout(&state, &noComments, &headers[0], &headers[1], &headers[2]);
        for (ogg_packet& header : headers) {
            ogg_stream_packetin(&stream, &header);
        }
        // Vorbis audio has to begin on a fresh page, so the headers are flushed before any of it
        // is queued.
        WritePages();
    }

    void Encode(size_t newFrames) {
        vorbis_analysis_wrote(&state, static_cast<int>(newFrames));
        // One write may complete several blocks or none, as the encoder holds frames back until it
        // has enough for a block.
        while (vorbis_analysis_blockout(&state, &block) == 1) {
            ogg_packet packet;
            vorbis_analysis(&block, &packet);
            ogg_stream_packetin(&stream, &packet);
        }
    }

    void WritePages() {
        for (ogg_page page; ogg_stream_flush(&stream, &page) != 0;) {
            output.write(reinterpret_cast<const char*>(page.header), page.header_len);
            output.write(reinterpret_cast<const char*>(page.body), page.body_len);
        }
    }

    std::ostream& output;
    vorbis_info info;
    vorbis_dsp_state state;
    vorbis_block block;
    ogg_stream_state stream;
};

}  // namespace

void WriteOgg(const std::filesystem::path& path, const Samples& samples) {
    std::ofstream file(path, std::ios::binary);
    Encoder encoder(file);
    for (size_t first = 0; first < samples.size(); first += kBlockFrames) {
        // The last block may be shorter: 10000 frames go in as 4096, 4096 and 1808.
        encoder.Write(std::span(samples).subspan(first, std::min(kBlockFrames, samples.size() - first)));
    }
    encoder.Finish();
    // A stream that has failed stays failed, so this one test also catches a file that never
    // opened and any earlier write that went wrong.
    if (!file.flush()) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

Samples ReadOgg(const std::filesystem::path& path) {
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0) {
        throw std::runtime_error("cannot read " + path.string());
    }
    // Set up only once the file is open; from here on it is closed on every way out, exceptions
    // included.
    const std::unique_ptr<OggVorbis_File, decltype(&ov_clear)> closer(&file, ov_clear);
    if (const vorbis_info* info = ov_info(&file, -1); info->channels != kChannels || info->rate != kSampleRate) {
        throw std::runtime_error(path.string() + " has other channels or another sample rate than the rest");
    }

    Samples samples;
    float** channels = nullptr;
    // A read returns at most kBlockFrames and often fewer, 0 at the end of the file and a negative
    // number for an error or a gap in the data.
    while (const long count = ov_read_float(&file, &channels, kBlockFrames, nullptr)) {
        if (count < 0) {
            throw std::runtime_error(path.string() + " is damaged");
        }
        for (long frame = 0; frame < count; ++frame) {
            samples.emplace_back(channels[0][frame], channels[1][frame]);
        }
    }
    return samples;
}

}  // namespace sound
