#include "engine/audio/SoundRecipe.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <map>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace engine {
namespace {

using nlohmann::json;

struct WaveName {
    const char* name;
    Waveform wave;
};
constexpr WaveName kWaves[] = {{"sine", Waveform::Sine},
                               {"triangle", Waveform::Triangle},
                               {"square", Waveform::Square},
                               {"saw", Waveform::Saw},
                               {"noise", Waveform::Noise}};

constexpr const char* kLayerKeys[] = {"wave",  "freq",       "freqEnd",     "ratio",        "ratioEnd",
                                      "glide", "glideCurve", "vibratoRate", "vibratoDepth", "attack",
                                      "decay", "sustain",    "release",     "duration",     "volume",
                                      "start", "lowpass",    "highpass",    "softness",     "seed"};
constexpr const char* kTrackKeys[] = {"instrument", "notes", "volume", "gate"};
constexpr const char* kSoundKeys[] = {"layers", "tracks", "tempo", "loop", "volume", "peak", "lowpass", "length"};

// Thrown inside one sound's parse and caught per sound, so one bad sound never loses the file.
struct RecipeError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

template <std::size_t N>
void warnUnknownKeys(const json& obj, const char* const (&known)[N], const std::string& where) {
    for (auto it = obj.begin(); it != obj.end(); ++it) {
        if (std::find_if(std::begin(known), std::end(known), [&](const char* k) { return it.key() == k; }) ==
            std::end(known))
            log::warn("audio: recipe ", where, ": unknown key '", it.key(), "' ignored");
    }
}

double number(const json& obj, const char* key, double fallback, double lo, double hi, const std::string& where) {
    const auto it = obj.find(key);
    if (it == obj.end()) return fallback;
    if (!it->is_number()) throw RecipeError(where + ": '" + key + "' must be a number");
    const double v = it->get<double>();
    if (!std::isfinite(v) || v < lo || v > hi)
        throw RecipeError(where + ": '" + key + "' = " + std::to_string(v) + " is outside " + std::to_string(lo) +
                          ".." + std::to_string(hi));
    return v;
}

std::uint32_t hashName(std::string_view s) {
    std::uint32_t h = 2166136261u;  // FNV-1a: a stable default noise seed per sound
    // The cast to an unsigned byte keeps the hash the same on platforms where char is signed and
    // where it is not.
    for (char c : s) h = (h ^ static_cast<std::uint8_t>(c)) * 16777619u;
    // Zero is avoided because an explicit seed may not be 0 either; its range starts at 1.
    return h ? h : 1u;
}

LayerRecipe parseLayer(const json& j, const std::string& where, std::uint32_t defaultSeed) {
    if (!j.is_object()) throw RecipeError(where + ": a layer must be an object");
    warnUnknownKeys(j, kLayerKeys, where);
    LayerRecipe l;
    if (j.contains("wave")) {
        if (!j["wave"].is_string()) throw RecipeError(where + ": 'wave' must be a string");
        const std::string w = j["wave"].get<std::string>();
        const auto* found =
            std::find_if(std::begin(kWaves), std::end(kWaves), [&](const WaveName& n) { return w == n.name; });
        if (found == std::end(kWaves)) throw RecipeError(where + ": unknown wave '" + w + "'");
        l.wave = found->wave;
    }
    l.freq = number(j, "freq", l.freq, 1.0, 20000.0, where);
    l.freqEnd = number(j, "freqEnd", 0.0, 0.0, 20000.0, where);
    l.ratio = number(j, "ratio", 1.0, 0.01, 64.0, where);
    l.ratioEnd = number(j, "ratioEnd", 0.0, 0.0, 64.0, where);
    l.glide = number(j, "glide", -1.0, -1.0, 60.0, where);
    if (j.contains("glideCurve")) {
        const std::string c = j["glideCurve"].is_string() ? j["glideCurve"].get<std::string>() : "";
        if (c != "exp" && c != "linear") throw RecipeError(where + ": 'glideCurve' is exp or linear");
        l.glideLinear = c == "linear";
    }
    l.vibratoRate = number(j, "vibratoRate", 0.0, 0.0, 50.0, where);
    l.vibratoDepth = number(j, "vibratoDepth", 0.0, 0.0, 12.0, where);
    l.envelope.attack = number(j, "attack", l.envelope.attack, 0.0, 30.0, where);
    l.envelope.decay = number(j, "decay", l.envelope.decay, 0.0, 30.0, where);
    l.envelope.sustain = number(j, "sustain", l.envelope.sustain, 0.0, 1.0, where);
    l.envelope.release = number(j, "release", l.envelope.release, 0.0, 30.0, where);
    l.duration = number(j, "duration", l.duration, 0.0, 60.0, where);
    l.volume = number(j, "volume", 1.0, 0.0, 1.0, where);
    l.start = number(j, "start", 0.0, 0.0, 60.0, where);
    l.lowpass = number(j, "lowpass", 0.0, 0.0, 24000.0, where);
    l.highpass = number(j, "highpass", 0.0, 0.0, 24000.0, where);
    l.softness = number(j, "softness", 4.0, 1.0, 20.0, where);
    l.seed = static_cast<std::uint32_t>(number(j, "seed", defaultSeed, 1.0, 4294967295.0, where));
    return l;
}

std::vector<LayerRecipe> parseLayers(const json& j, const std::string& where, std::uint32_t seed) {
    if (!j.is_array() || j.empty()) throw RecipeError(where + ": needs a non-empty array of layers");
    std::vector<LayerRecipe> layers;
    // Each layer's default seed is offset by its index, so two noise layers of one sound start
    // from different seeds. Reordering layers therefore changes the noise of those without a
    // 'seed' of their own.
    for (std::size_t i = 0; i < j.size(); ++i)
        layers.push_back(parseLayer(j[i], where + " layer " + std::to_string(i), seed + static_cast<std::uint32_t>(i)));
    return layers;
}

std::vector<NoteEvent> parseNotes(const json& j, const std::string& where) {
    std::string text;
    if (j.is_string()) {
        text = j.get<std::string>();
    } else if (j.is_array()) {
        for (const auto& part : j) {
            if (!part.is_string()) throw RecipeError(where + ": 'notes' lines must be strings");
            text += part.get<std::string>() + " ";
        }
    } else {
        throw RecipeError(where + ": 'notes' must be a string or an array of strings");
    }
    std::vector<NoteEvent> notes;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t start = text.find_first_not_of(" \t\n|", pos);  // '|' may mark bars
        if (start == std::string::npos) break;
        const std::size_t end = std::min(text.find_first_of(" \t\n|", start), text.size());
        const std::string_view token(text.data() + start, end - start);
        pos = end;
        const std::size_t colon = token.find(':');
        if (colon == std::string_view::npos)
            throw RecipeError(where + ": note '" + std::string(token) + "' needs ':BEATS'");
        NoteEvent e;
        const std::string_view name = token.substr(0, colon);
        const std::string_view beats = token.substr(colon + 1);
        if (name == "R" || name == "r") {
            e.midi = -1;
        } else {
            const auto midi = parseNoteName(name);
            if (!midi || *midi < 0 || *midi > 127)
                throw RecipeError(where + ": '" + std::string(name) + "' is not a note");
            e.midi = *midi;
        }
        try {
            std::size_t used = 0;
            e.beats = std::stod(std::string(beats), &used);
            if (used != beats.size()) throw std::invalid_argument("trailing");
        } catch (const std::exception&) {
            throw RecipeError(where + ": '" + std::string(token) + "' has no valid beat count");
        }
        if (!(e.beats > 0.0 && e.beats <= 64.0))
            throw RecipeError(where + ": '" + std::string(token) + "' beats out of range");
        notes.push_back(e);
    }
    if (notes.empty()) throw RecipeError(where + ": no notes");
    return notes;
}

SoundRecipe parseSound(const std::string& name, const json& j,
                       const std::map<std::string, std::vector<LayerRecipe>>& instruments) {
    const std::string where = "'" + name + "'";
    if (!j.is_object()) throw RecipeError(where + " must be an object");
    warnUnknownKeys(j, kSoundKeys, where);
    SoundRecipe s;
    s.name = name;
    const std::uint32_t seed = hashName(name);
    if (j.contains("layers")) s.layers = parseLayers(j["layers"], where, seed);
    if (j.contains("tracks")) {
        if (!j["tracks"].is_array()) throw RecipeError(where + ": 'tracks' must be an array");
        for (std::size_t i = 0; i < j["tracks"].size(); ++i) {
            const json& t = j["tracks"][i];
            const std::string tw = where + " track " + std::to_string(i);
            if (!t.is_object()) throw RecipeError(tw + " must be an object");
            warnUnknownKeys(t, kTrackKeys, tw);
            TrackRecipe track;
            if (!t.contains("instrument")) throw RecipeError(tw + ": needs an 'instrument'");
            const json& inst = t["instrument"];
            if (inst.is_string()) {
                const auto it = instruments.find(inst.get<std::string>());
                if (it == instruments.end())
                    throw RecipeError(tw + ": unknown instrument '" + inst.get<std::string>() + "'");
                track.instrument = it->second;
            } else {
                track.instrument = parseLayers(inst, tw + " instrument", seed);
            }
            if (!t.contains("notes")) throw RecipeError(tw + ": needs 'notes'");
            track.notes = parseNotes(t["notes"], tw);
            track.volume = number(t, "volume", 1.0, 0.0, 1.0, tw);
            track.gate = number(t, "gate", 0.9, 0.01, 1.0, tw);
            s.tracks.push_back(std::move(track));
        }
    }
    if (s.layers.empty() && s.tracks.empty()) throw RecipeError(where + ": needs 'layers' or 'tracks'");
    s.tempo = number(j, "tempo", 100.0, 20.0, 400.0, where);
    if (j.contains("loop")) {
        if (!j["loop"].is_boolean()) throw RecipeError(where + ": 'loop' must be true or false");
        s.loop = j["loop"].get<bool>();
    }
    s.volume = number(j, "volume", 1.0, 0.0, 1.0, where);
    s.peak = number(j, "peak", 0.0, 0.0, 1.0, where);
    s.lowpass = number(j, "lowpass", 0.0, 0.0, 24000.0, where);
    s.length = number(j, "length", 0.0, 0.0, 120.0, where);
    return s;
}

}  // namespace

// Converts a plain number or a letter, optional accidental and octave into a note number. It
// returns nullopt for bad spelling but does not limit the result: "200" gives 200, and the caller
// decides what is playable.
std::optional<int> parseNoteName(std::string_view name) {
    if (name.empty()) return std::nullopt;
    if (std::isdigit(static_cast<unsigned char>(name[0]))) {
        int midi = 0;
        const auto [p, ec] = std::from_chars(name.data(), name.data() + name.size(), midi);
        // All characters must be used, so "60x" fails, as does a number too large for int.
        if (ec != std::errc() || p != name.data() + name.size()) return std::nullopt;
        return midi;
    }
    // Semitones above C, in letter order so that letter - 'A' indexes the table.
    static constexpr int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    if (letter < 'A' || letter > 'G') return std::nullopt;
    int semitone = kSemitone[letter - 'A'];
    std::size_t i = 1;
    // One accidental at most. The first character is always the letter, so "bb3" reads as B flat.
    // The result may step outside the octave: "Cb4" is -1 above C4, giving 59, the same as "B3".
    if (i < name.size() && (name[i] == '#' || name[i] == 'b')) {
        semitone += name[i] == '#' ? 1 : -1;
        ++i;
    }
    int octave = 0;
    const auto [p, ec] = std::from_chars(name.data() + i, name.data() + name.size(), octave);
    // The octave is required, so "C#" fails. It may be negative: "C-1" is note 0.
    if (ec != std::errc() || p != name.data() + name.size() || i == name.size()) return std::nullopt;
    // Octave -1 starts at 0, which puts C4 at 60 and A4 at 12 * 5 + 9 = 69.
    return 12 * (octave + 1) + semitone;
}

std::optional<std::vector<SoundRecipe>> parseSoundRecipes(std::string_view jsonText, std::string_view sourceName,
                                                          std::vector<std::string>* skipped) {
    const json doc = json::parse(jsonText.begin(), jsonText.end(), nullptr, false, true);
    if (doc.is_discarded() || !doc.is_object()) {
        log::error("audio: sound recipes '", sourceName, "' are not valid JSON");
        return std::nullopt;
    }
    if (!doc.contains("sounds") || !doc["sounds"].is_object()) {
        log::error("audio: sound recipes '", sourceName, "' need a \"sounds\" object");
        return std::nullopt;
    }
    std::map<std::string, std::vector<LayerRecipe>> instruments;
    if (doc.contains("instruments")) {
        if (!doc["instruments"].is_object()) {
            log::error("audio: sound recipes '", sourceName, "': \"instruments\" must be an object");
        } else {
            for (auto it = doc["instruments"].begin(); it != doc["instruments"].end(); ++it) {
                try {
                    instruments[it.key()] =
                        parseLayers(it.value(), "instrument '" + it.key() + "'", hashName(it.key()));
                } catch (const RecipeError& e) {
                    log::error("audio: sound recipes '", sourceName, "': ", e.what(), "; instrument skipped");
                }
            }
        }
    }
    std::vector<SoundRecipe> sounds;
    const json& all = doc["sounds"];
    for (auto it = all.begin(); it != all.end(); ++it) {
        try {
            sounds.push_back(parseSound(it.key(), it.value(), instruments));
        } catch (const RecipeError& e) {
            log::error("audio: sound recipes '", sourceName, "': ", e.what(), "; sound skipped");
            if (skipped) skipped->push_back(it.key());
        }
    }
    return sounds;
}

}  // namespace engine
