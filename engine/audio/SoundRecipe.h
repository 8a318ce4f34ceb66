#pragma once
// Sound recipes: the data the synthesiser turns into clips (the game ships no recorded sound).
// A recipe is either a one-shot made of layers (each a waveform with its own pitch glide,
// vibrato, envelope, volume and start offset) or a piece of music made of tracks (a note
// sequence played by an instrument, itself a list of layers whose pitches are ratios of the
// note's). Recipes are read from JSON with comments (content/audio/sounds.json):
//
//   { "instruments": { "pluck": [ {"wave": "triangle", "attack": 0.004, "decay": 0.3,
//                                  "sustain": 0.0, "release": 0.05} ] },
//     "sounds": {
//       "ui_00_click": { "peak": 0.5, "layers": [ {"wave": "sine", "freq": 1200,
//                        "freqEnd": 600, "duration": 0.025, "release": 0.005} ] },
//       "music_06_menus": { "tempo": 96, "loop": true, "peak": 0.3,
//                        "tracks": [ {"instrument": "pluck", "notes": "C5:1 E5:1 R:0.5 60:1.5"} ] } } }
//
// Layer fields (seconds, Hz, 0..1 levels): wave (sine|triangle|square|saw|noise), freq,
// freqEnd (glide target, 0 = none), glide (glide time, default the whole layer), glideCurve
// (exp|linear), ratio/ratioEnd (instrument layers: multiples of the note's frequency),
// vibratoRate (Hz), vibratoDepth (semitones), attack, decay, sustain, release, duration (held
// time before release; for notes the note's length x the track's gate), volume, start,
// lowpass/highpass (cutoff Hz, 0 = off), softness (square edge softness, 1 soft .. 20 hard),
// seed (noise).
// Notes: "NAME:BEATS" tokens separated by spaces; NAME is a note (C4, F#5, Bb3), a MIDI number
// (60) or R for a rest; a beat lasts 60 / tempo seconds. Music loops are exactly as long as
// their longest track and wrap note tails round to the start, so the loop has no seam.
// Sound fields: layers | tracks, tempo (bpm), loop, volume, peak (normalise the loudest sample
// to this level, 0 = leave as rendered), lowpass, length (seconds, 0 = as long as the parts).
// Invalid JSON is an error for the whole file; a bad sound is logged with its name and skipped;
// an unknown key is logged (it is usually a typo) and ignored.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class Waveform { Sine, Triangle, Square, Saw, Noise };

struct Envelope {
    double attack = 0.005;  // seconds to full level
    double decay = 0.05;    // seconds from full level to the sustain level
    double sustain = 0.7;   // 0..1, level held until release
    double release = 0.05;  // seconds from the held level to silence
};

struct LayerRecipe {
    Waveform wave = Waveform::Sine;
    double freq = 440.0;        // Hz (one-shots)
    double freqEnd = 0.0;       // Hz, 0 = no glide
    double ratio = 1.0;         // instrument layers: x note frequency
    double ratioEnd = 0.0;      // instrument layers: glide target ratio, 0 = none
    double glide = -1.0;        // seconds; < 0 = the layer's whole held duration
    bool glideLinear = false;   // false: exponential (even in pitch)
    double vibratoRate = 0.0;   // Hz
    double vibratoDepth = 0.0;  // semitones
    Envelope envelope;
    double duration = 0.1;   // seconds held before the release
    double volume = 1.0;     // 0..1
    double start = 0.0;      // seconds from the sound's start
    double lowpass = 0.0;    // Hz, 0 = off
    double highpass = 0.0;   // Hz, 0 = off
    double softness = 4.0;   // square waves: 1 very soft .. 20 nearly hard
    std::uint32_t seed = 1;  // noise
};

struct NoteEvent {
    int midi = -1;       // -1 = rest
    double beats = 1.0;  // > 0
};

struct TrackRecipe {
    std::vector<LayerRecipe> instrument;
    std::vector<NoteEvent> notes;
    double volume = 1.0;  // 0..1
    double gate = 0.9;    // fraction of each note's length that is held, 0..1
};

struct SoundRecipe {
    std::string name;
    std::vector<LayerRecipe> layers;
    std::vector<TrackRecipe> tracks;
    double tempo = 100.0;  // beats per minute
    bool loop = false;
    double volume = 1.0;
    double peak = 0.0;     // 0 = no normalisation
    double lowpass = 0.0;  // Hz, 0 = off
    double length = 0.0;   // seconds, 0 = automatic
};

// Parses a whole recipe file. nullopt (and a log line) when the text is not a JSON object with
// a "sounds" object; otherwise the sounds that parsed, in name order, and in `skipped` (when
// given) the names of the sounds that did not.
std::optional<std::vector<SoundRecipe>> parseSoundRecipes(std::string_view jsonText, std::string_view sourceName,
                                                          std::vector<std::string>* skipped = nullptr);

// "C4" -> 60, "A4" -> 69, "F#5" -> 78, "Bb3" -> 58, "60" -> 60; nullopt when not a note.
std::optional<int> parseNoteName(std::string_view name);

}  // namespace engine
