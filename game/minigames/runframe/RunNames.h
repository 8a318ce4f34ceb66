#pragma once
// What tells one mini game's run frame from another's: its scene, its own store key (the
// tutorial hint done), the id its rewarded video goes by, the label of its interstitial and
// the name the shop is told it was opened from.
#include <string_view>

struct RunNames {
    std::string_view scene;
    std::string_view tutorialKey;
    std::string_view videoId;
    std::string_view interstitialLabel;
    std::string_view shopFrom;
};
