#pragma once
// Streams interleaved float frames into a WAV file as they are produced (the frame-clock
// device's --audio-out). The header is rewritten with the true sizes on every flush() and on
// close(), so the file is a valid WAV after either; a crash between flushes loses at most the
// frames since the last flush (and readers accept the short data chunk anyway).
#include <cstdint>
#include <cstdio>
#include <string>

#include "engine/audio/WavFile.h"

namespace engine {

class WavWriter {
public:
    WavWriter() = default;
    ~WavWriter();
    WavWriter(const WavWriter&) = delete;
    WavWriter& operator=(const WavWriter&) = delete;

    // Creates (truncates) the file; false + log when it cannot.
    bool open(const std::string& path, int sampleRate, int channels, WavSampleFormat format = WavSampleFormat::Pcm16);
    bool isOpen() const { return file_ != nullptr; }
    void write(const float* interleaved, std::size_t frames);
    void flush();
    void close();
    std::uint64_t framesWritten() const { return frames_; }

private:
    void writeHeader();

    std::FILE* file_ = nullptr;
    std::string path_;
    int sampleRate_ = 0;
    int channels_ = 0;
    WavSampleFormat format_ = WavSampleFormat::Pcm16;
    std::uint64_t frames_ = 0;
    bool failed_ = false;  // one log line per file, not one per block
};

}  // namespace engine
