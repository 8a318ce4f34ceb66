// zuzu_image_diff A.png B.png [MAX_CHANGED_FRACTION [MAX_MEAN]]: compares two renders of the
// same screen. A pixel counts as changed when one of its channels differs by more than 32 of
// 255 (an edge drawn a pixel further, not a shade rounded differently); the images match when
// at most MAX_CHANGED_FRACTION of the pixels changed (default 0.01) and the mean of every
// pixel's largest channel difference is at most MAX_MEAN (default 1.5). Prints the figures;
// exit status 0 match, 1 no match, 2 an image could not be read or the sizes differ.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/render/Bitmap.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: zuzu_image_diff A.png B.png [MAX_CHANGED_FRACTION [MAX_MEAN]]\n");
        return 2;
    }
    const double maxChanged = argc > 3 ? std::atof(argv[3]) : 0.01;
    const double maxMean = argc > 4 ? std::atof(argv[4]) : 1.5;
    engine::Bitmap a = engine::loadPng(argv[1]), b = engine::loadPng(argv[2]);
    if (a.empty() || b.empty()) return 2;
    if (a.width != b.width || a.height != b.height) {
        std::printf("%s: %dx%d against %dx%d\n", argv[1], a.width, a.height, b.width, b.height);
        return 2;
    }
    long changed = 0;
    double sum = 0;
    const long n = static_cast<long>(a.width) * a.height;
    for (long i = 0; i < n; ++i) {
        int d = 0;
        for (int c = 0; c < 4; ++c) d = std::max(d, std::abs(int(a.pixels[i * 4 + c]) - int(b.pixels[i * 4 + c])));
        sum += d;
        if (d > 32) ++changed;
    }
    const double fraction = double(changed) / double(n), mean = sum / double(n);
    const bool ok = fraction <= maxChanged && mean <= maxMean;
    std::printf("%s: %.4f of the pixels changed (at most %.4f), mean difference %.3f (at most %.3f): %s\n", argv[1],
                fraction, maxChanged, mean, maxMean, ok ? "match" : "NO MATCH");
    return ok ? 0 : 1;
}
