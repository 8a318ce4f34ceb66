#include "engine/audio/WavFile.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "engine/audio/WavWriter.h"
#include "tests/engine/audio/AudioTestUtil.h"

using namespace engine;
using namespace audiotest;

TEST(WavFile, RoundTripsPcmAndFloat) {
    const auto clip = sineClip(440, 0.1, 0.8f, 22050);
    const std::string path = (std::filesystem::temp_directory_path() / "zuzu_wav_roundtrip.wav").string();
    for (const auto format : {WavSampleFormat::Pcm16, WavSampleFormat::Float32}) {
        ASSERT_TRUE(writeWavFile(path, *clip, format));
        const auto back = readWavFile(path);
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(back->sampleRate, 22050);
        EXPECT_EQ(back->channels, 1);
        ASSERT_EQ(back->frames(), clip->frames());
        const float tolerance = format == WavSampleFormat::Pcm16 ? 0.5f / 32768 + 1e-7f : 0.0f;
        for (std::size_t i = 0; i < clip->samples.size(); ++i)
            ASSERT_NEAR(back->samples[i], clip->samples[i], tolerance);
    }
    std::filesystem::remove(path);
}

TEST(WavFile, DamagedFilesAreRefusedWithoutCrashing) {
    std::uint8_t good[44 + 8];
    makeWavHeader(good, 48000, 2, WavSampleFormat::Pcm16, 8);
    std::memset(good + 44, 0x11, 8);
    ASSERT_TRUE(readWavBytes(good, "good").has_value());

    auto variant = [&](auto change) {
        std::vector<std::uint8_t> b(good, good + sizeof good);
        change(b);
        return b;
    };
    const std::vector<std::pair<const char*, std::vector<std::uint8_t>>> bad = {
        {"empty", {}},
        {"not riff", variant([](auto& b) { b[0] = 'X'; })},
        {"no data", std::vector<std::uint8_t>(good, good + 36)},
        {"8-bit", variant([](auto& b) { b[34] = 8; })},
        {"6 channels", variant([](auto& b) { b[22] = 6; })},
        {"rate 0", variant([](auto& b) { std::memset(b.data() + 24, 0, 4); })},
        {"huge fmt", variant([](auto& b) {
             b[16] = 0xFF;
             b[17] = 0xFF;
         })},
    };
    for (const auto& [name, bytes] : bad) {
        LogCapture log;
        EXPECT_FALSE(readWavBytes(bytes, name).has_value()) << name;
        EXPECT_TRUE(log.contains(name)) << name;
    }
    // A data chunk longer than the file (a writer that died): read what is there.
    auto truncated = variant([](auto& b) {
        b[40] = 0xF0;
        b[41] = 0xFF;
    });
    const auto partial = readWavBytes(truncated, "truncated");
    ASSERT_TRUE(partial.has_value());
    EXPECT_EQ(partial->frames(), 2u);
}

TEST(WavWriter, HeaderIsValidAfterEveryFlush) {
    const std::string path = (std::filesystem::temp_directory_path() / "zuzu_wav_stream.wav").string();
    WavWriter writer;
    ASSERT_TRUE(writer.open(path, 48000, 2, WavSampleFormat::Float32));
    std::vector<float> block(2 * 100, 0.25f);
    for (int i = 1; i <= 3; ++i) {
        writer.write(block.data(), 100);
        writer.flush();
        // Read while the writer still has the file open, so each flush must bring both the samples
        // and the header's sizes up to date.
        const auto now = readWavFile(path);
        ASSERT_TRUE(now.has_value());
        EXPECT_EQ(now->frames(), 100u * i);
        EXPECT_EQ(now->samples.back(), 0.25f);
    }
    writer.close();
    // A stereo float frame takes 8 bytes, so the total is 44 + 2400 = 2444; closing adds nothing
    // more.
    EXPECT_EQ(std::filesystem::file_size(path), 44u + 300u * 8u);
    std::filesystem::remove(path);
}
