#pragma once
// Reading and writing WAV (RIFF/WAVE) files: how clips reach the disk for the automation
// runner's --audio-out, the microphone stand-in's --mic-file and for tests that listen to
// what the mixer made.
// Read: 16-bit PCM and 32-bit IEEE float, mono or stereo (also inside WAVE_FORMAT_EXTENSIBLE).
// Anything else, or a damaged file, gives std::nullopt and one log line naming the file and the
// fault; nothing read from outside can crash the reader. A data chunk that claims more bytes than
// the file holds (a writer that died before fixing its header) is read up to the last whole
// frame, with a warning.
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

enum class WavSampleFormat { Pcm16, Float32 };

// `name` is used in log lines and becomes the clip's name.
std::optional<AudioClip> readWavBytes(std::span<const std::uint8_t> bytes, const std::string& name);
std::optional<AudioClip> readWavFile(const std::string& path);

// 16-bit output scales by 32768 (as the reader does), rounds and clamps. Returns false (and logs) when the file
// cannot be written.
bool writeWavFile(const std::string& path, const AudioClip& clip, WavSampleFormat format = WavSampleFormat::Pcm16);

// One sample as 16-bit PCM: x 32768, rounded, clamped to the 16-bit range.
std::int16_t toPcm16(float sample);

// The 44-byte canonical header for `dataBytes` bytes of sample data (used by WavWriter too).
void makeWavHeader(std::uint8_t out[44], int sampleRate, int channels, WavSampleFormat format, std::uint32_t dataBytes);

}  // namespace engine
