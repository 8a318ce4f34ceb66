#pragma once
// Values read from the save, held in the ranges the game works in. A save may hold anything a
// file can (an old version, a hand-edited file, a float gone NaN): a NaN meter would show as
// "nan%" and be written back, a NaN experience would stop level-ups for ever, a negative balance
// would be shown as it is. Every loader of such a value reads it through here, so each value out
// of range is held in range as it loads, with one log line naming the key (once per key and
// process, so a screen that reads again at each opening does not repeat it).
//
// Ints are 32-bit in the store, so counts and balances never load above 2^31 - 1; the sums
// made from them saturate there (engine::saturatingAdd).
#include <climits>
#include <string_view>

namespace stored {

template <typename T> struct Held {
    T value;
    const char* why = nullptr;  // null: the value was in range and is returned unchanged
};

// 0–100; NaN and infinities are 0.
Held<float> meter(float v);
// Finite and not negative (NaN and infinities are 0).
Held<float> experience(float v);
// Within [lo, hi]; outside, the nearest end (or `fallback` when it is given and not outside).
Held<int> within(int v, int lo, int hi);
// An index into a list of `count`: outside it, `fallback`.
Held<int> index(int v, int count, int fallback);

// The store's value under KEY (DEF when absent or of another type), held as above.
float GetMeter(std::string_view key, float def);
float GetExperience(std::string_view key, float def);
int GetInt(std::string_view key, int def, int lo, int hi = INT_MAX);
int GetIndex(std::string_view key, int def, int count, int fallback);

}  // namespace stored
