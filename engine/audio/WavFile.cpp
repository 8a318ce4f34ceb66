#include "engine/audio/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;

std::uint32_t readU32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t readU16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }
void putU32(std::uint8_t* p, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(v >> (8 * i));
}
void putU16(std::uint8_t* p, std::uint16_t v) {
    p[0] = static_cast<std::uint8_t>(v);
    p[1] = static_cast<std::uint8_t>(v >> 8);
}

// Logs and returns the empty result together, so each rejection in readWavBytes is a single
// return.
std::optional<AudioClip> fail(const std::string& name, const char* why) {
    log::error("audio: cannot read WAV '", name, "': ", why);
    return std::nullopt;
}

}  // namespace

std::int16_t toPcm16(float sample) {
    // The same scale the reader divides by, so a round trip is exact to half a step.
    if (!(sample == sample)) return 0;
    // 0.5 becomes 16384 and -1.0 becomes -32768, but 1.0 gives 32768, one past the largest 16-bit
    // value, and is clamped to 32767.
    return static_cast<std::int16_t>(std::clamp<long>(std::lround(sample * 32768.0f), -32768, 32767));
}

void makeWavHeader(std::uint8_t out[44], int sampleRate, int channels, WavSampleFormat format,
                   std::uint32_t dataBytes) {
    const std::uint16_t bits = format == WavSampleFormat::Pcm16 ? 16 : 32;
    // Bytes in one frame across all channels: 16-bit stereo gives 2 * 16 / 8 = 4, so at 48000 Hz
    // the byte rate below is 192000.
    const std::uint16_t blockAlign = static_cast<std::uint16_t>(channels * bits / 8);
    std::memcpy(out, "RIFF", 4);
    // The RIFF size leaves out its own 8-byte prefix, hence 44 - 8 = 36 header bytes plus the
    // samples.
    putU32(out + 4, 36u + dataBytes);
    std::memcpy(out + 8, "WAVEfmt ", 8);
    putU32(out + 16, 16);
    putU16(out + 20, format == WavSampleFormat::Pcm16 ? kFormatPcm : kFormatFloat);
    putU16(out + 22, static_cast<std::uint16_t>(channels));
    putU32(out + 24, static_cast<std::uint32_t>(sampleRate));
    putU32(out + 28, static_cast<std::uint32_t>(sampleRate) * blockAlign);
    putU16(out + 32, blockAlign);
    putU16(out + 34, bits);
    std::memcpy(out + 36, "data", 4);
    putU32(out + 40, dataBytes);
}

std::optional<AudioClip> readWavBytes(std::span<const std::uint8_t> bytes, const std::string& name) {
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        return fail(name, "not a RIFF/WAVE file");

    std::uint16_t format = 0, channels = 0, bits = 0;
    std::uint32_t rate = 0;
    bool haveFmt = false;
    const std::uint8_t* data = nullptr;
    std::size_t dataBytes = 0;

    std::size_t pos = 12;
    while (pos + 8 <= bytes.size()) {
        const std::uint8_t* chunk = bytes.data() + pos;
        const std::uint32_t size = readU32(chunk + 4);
        const std::size_t bodyStart = pos + 8;
        const std::size_t available = bytes.size() - bodyStart;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (size < 16 || available < 16) return fail(name, "format chunk too short");
            const std::uint8_t* f = chunk + 8;
            format = readU16(f);
            channels = readU16(f + 2);
            rate = readU32(f + 4);
            bits = readU16(f + 14);
            if (format == kFormatExtensible) {
                if (size < 40 || available < 40) return fail(name, "extensible format chunk too short");
                format = readU16(f + 24);  // first two bytes of the sub-format GUID
            }
            haveFmt = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            data = chunk + 8;
            dataBytes = size;
            if (dataBytes > available) {
                log::warn("audio: WAV '", name, "' data chunk claims ", size, " bytes but only ", available,
                          " are present; reading what is there");
                dataBytes = available;
            }
            break;
        }
        if (size > available) break;
        pos = bodyStart + size + (size & 1u);  // chunks are padded to even sizes
    }
    if (!haveFmt) return fail(name, "no format chunk");
    if (!data) return fail(name, "no data chunk");
    if (channels < 1 || channels > 2) return fail(name, "only mono and stereo are supported");
    if (rate == 0 || rate > 768000) return fail(name, "implausible sample rate");
    const bool pcm16 = format == kFormatPcm && bits == 16;
    const bool float32 = format == kFormatFloat && bits == 32;
    if (!pcm16 && !float32) return fail(name, "only 16-bit PCM and 32-bit float are supported");

    const std::size_t bytesPerFrame = static_cast<std::size_t>(channels) * (bits / 8);
    const std::size_t frameCount = dataBytes / bytesPerFrame;
    AudioClip clip;
    clip.name = name;
    clip.sampleRate = static_cast<int>(rate);
    clip.channels = channels;
    clip.samples.resize(frameCount * channels);
    for (std::size_t i = 0; i < clip.samples.size(); ++i) {
        if (pcm16) {
            const auto v = static_cast<std::int16_t>(readU16(data + 2 * i));
            clip.samples[i] = static_cast<float>(v) / 32768.0f;
        } else {
            const std::uint32_t u = readU32(data + 4 * i);
            float v;
            std::memcpy(&v, &u, 4);
            clip.samples[i] = std::isfinite(v) ? v : 0.0f;  // a NaN would poison the whole mix
        }
    }
    return clip;
}

std::optional<AudioClip> readWavFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        log::error("audio: cannot open WAV '", path, "'");
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return readWavBytes(bytes, path);
}

bool writeWavFile(const std::string& path, const AudioClip& clip, WavSampleFormat format) {
    // Checked before the file is opened, so a rejected clip does not truncate a file already at
    // that path.
    if (clip.channels < 1 || clip.channels > 2 || clip.sampleRate <= 0) {
        log::error("audio: cannot write WAV '", path, "': unsupported clip layout");
        return false;
    }
    std::vector<std::uint8_t> body;
    if (format == WavSampleFormat::Pcm16) {
        body.resize(clip.samples.size() * 2);
        for (std::size_t i = 0; i < clip.samples.size(); ++i) {
            putU16(body.data() + 2 * i, static_cast<std::uint16_t>(toPcm16(clip.samples[i])));
        }
    } else {
        body.resize(clip.samples.size() * 4);
        std::memcpy(body.data(), clip.samples.data(), body.size());  // little-endian hosts only
    }
    std::uint8_t header[44];
    makeWavHeader(header, clip.sampleRate, clip.channels, format, static_cast<std::uint32_t>(body.size()));
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(header), 44);
    out.write(reinterpret_cast<const char*>(body.data()), static_cast<std::streamsize>(body.size()));
    // Closing before the test flushes buffered bytes, so a write that fails only at that point is
    // still reported.
    out.close();
    if (!out) {
        log::error("audio: cannot write WAV '", path, "'");
        return false;
    }
    return true;
}

}  // namespace engine
