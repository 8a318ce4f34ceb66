// A main() for the fuzz targets where libFuzzer is missing (a compiler other than clang): it
// reads the seed files, then for the given time feeds the target the seeds and random
// mutations of them (bytes flipped, inserted, erased, copied within, spliced from another
// seed). No coverage guidance, so it finds less than libFuzzer, but the same crashes,
// sanitizer reports and leaks end the run the same way.
//
//   fuzz_X [-max_total_time=SECONDS] [-runs=N] [-seed=N] DIR_OR_FILE...
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "tests/fuzz/FuzzTarget.h"

namespace {

void readSeeds(const std::filesystem::path& p, std::vector<std::string>& out) {
    std::error_code ec;
    if (std::filesystem::is_directory(p, ec)) {
        for (auto& e : std::filesystem::recursive_directory_iterator(p, ec))
            if (e.is_regular_file(ec)) readSeeds(e.path(), out);
        return;
    }
    std::ifstream in(p, std::ios::binary);
    out.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string mutate(std::string s, const std::vector<std::string>& seeds, std::mt19937_64& rng) {
    const int edits = 1 + static_cast<int>(rng() % 8);
    for (int i = 0; i < edits; ++i) {
        const size_t at = s.empty() ? 0 : rng() % s.size();
        switch (rng() % 6) {
            case 0:
                if (!s.empty()) s[at] = static_cast<char>(s[at] ^ (1u << (rng() % 8)));
                break;
            case 1: s.insert(s.begin() + static_cast<long>(at), static_cast<char>(rng())); break;
            case 2:
                if (!s.empty()) s.erase(at, 1 + rng() % std::min<size_t>(16, s.size() - at));
                break;
            case 3: {  // a piece of itself, elsewhere
                if (s.empty()) break;
                const size_t from = rng() % s.size(), n = 1 + rng() % std::min<size_t>(64, s.size() - from);
                s.insert(rng() % (s.size() + 1), s.substr(from, n));
                break;
            }
            case 4: {  // a piece of another seed
                const std::string& o = seeds[rng() % seeds.size()];
                if (o.empty()) break;
                const size_t from = rng() % o.size(), n = 1 + rng() % std::min<size_t>(256, o.size() - from);
                s.replace(at, std::min<size_t>(n, s.size() - at), o.substr(from, n));
                break;
            }
            default: {  // a token JSON and scripts care about
                static const char* kTokens[] = {"\"", "{",     "}",          "[",    "]",   ",", ":",  "null", "true",
                                                "-1", "1e309", "2147483648", "\"\"", "0.0", " ", "\n", "#",    "\\"};
                s.insert(at, kTokens[rng() % std::size(kTokens)]);
            }
        }
    }
    return s;
}

}  // namespace

int main(int argc, char** argv) {
    double seconds = 10;
    long long runs = -1;
    unsigned long long seed = 1;
    std::vector<std::string> seeds;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a.rfind("-max_total_time=", 0) == 0) seconds = std::stod(a.substr(16));
        else if (a.rfind("-runs=", 0) == 0) runs = std::stoll(a.substr(6));
        else if (a.rfind("-seed=", 0) == 0) seed = std::stoull(a.substr(6));
        else if (a[0] != '-') readSeeds(a, seeds);
    }
    if (seeds.empty()) seeds.emplace_back();
    std::mt19937_64 rng(seed);
    const auto start = std::chrono::steady_clock::now();
    long long done = 0;
    for (const std::string& s : seeds) {
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(s.data()), s.size());
        ++done;
    }
    while ((runs < 0 || done < runs) &&
           std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() < seconds) {
        const std::string input = mutate(seeds[rng() % seeds.size()], seeds, rng);
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.data()), input.size());
        ++done;
    }
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("Done %lld runs in %.0f second(s) (mutation loop, %zu seeds)\n", done, took, seeds.size());
    return 0;
}
