#include "engine/audio/WavWriter.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

WavWriter::~WavWriter() { close(); }

bool WavWriter::open(const std::string& path, int sampleRate, int channels, WavSampleFormat format) {
    // Finishes any earlier file first, so even a failed open leaves the writer closed.
    close();
    if (channels < 1 || channels > 2 || sampleRate <= 0) {
        log::error("audio: cannot write WAV '", path, "': unsupported layout");
        return false;
    }
    file_ = std::fopen(path.c_str(), "wb");
    if (!file_) {
        log::error("audio: cannot create WAV '", path, "'");
        return false;
    }
    path_ = path;
    sampleRate_ = sampleRate;
    channels_ = channels;
    format_ = format;
    frames_ = 0;
    failed_ = false;
    // Reserves the first 44 bytes, so samples land behind the header.
    writeHeader();
    return true;
}

void WavWriter::writeHeader() {
    const std::uint64_t bytesPerFrame =
        static_cast<std::uint64_t>(channels_) * (format_ == WavSampleFormat::Pcm16 ? 2 : 4);
    // A RIFF size is 32 bits; past 4 GiB the header saturates (hours of audio, never in a test run).
    const std::uint64_t bytes = std::min<std::uint64_t>(frames_ * bytesPerFrame, 0xFFFFFFFFull - 36);
    std::uint8_t header[44];
    makeWavHeader(header, sampleRate_, channels_, format_, static_cast<std::uint32_t>(bytes));
    const long end = std::ftell(file_);
    std::fseek(file_, 0, SEEK_SET);
    std::fwrite(header, 1, 44, file_);
    if (end > 44) std::fseek(file_, end, SEEK_SET);
}

void WavWriter::write(const float* interleaved, std::size_t frames) {
    if (!file_ || frames == 0) return;
    const std::size_t n = frames * static_cast<std::size_t>(channels_);
    std::size_t written;
    if (format_ == WavSampleFormat::Pcm16) {
        std::vector<std::int16_t> pcm(n);
        for (std::size_t i = 0; i < n; ++i) pcm[i] = toPcm16(interleaved[i]);
        written = std::fwrite(pcm.data(), 2, n, file_);
    } else {
        written = std::fwrite(interleaved, 4, n, file_);
    }
    if (written != n && !failed_) {
        failed_ = true;
        log::error("audio: writing WAV '", path_, "' failed (disk full?)");
    }
    frames_ += written / static_cast<std::size_t>(channels_);
}

void WavWriter::flush() {
    if (!file_) return;
    // Updating the header first makes the file readable up to this point while recording
    // continues.
    writeHeader();
    std::fflush(file_);
}

void WavWriter::close() {
    if (!file_) return;
    writeHeader();
    std::fclose(file_);
    // Makes a second close, such as the destructor's, do nothing.
    file_ = nullptr;
}

}  // namespace engine
