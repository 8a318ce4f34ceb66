#pragma once
// The store keys of the shop and the promotions screen. "Coins" and "scene" are shared
// (game/services/ServicesKeys.h, game/home/HomeKeys.h); the wardrobe's ownership keys are the
// catalogue's ("5cloth3"), the soaps' the bath's. Values as saves hold them.
#include <string_view>

namespace keys {

inline constexpr std::string_view kPrefab1 = "Prefab1";                  // int: the wardrobe offer of this cycle
inline constexpr std::string_view kPrefab2 = "Prefab2";                  // int: the second offer of this cycle
inline constexpr std::string_view kPrefab4What = "Prefab4what";          // int: 0 the food pack, 1 a potion
inline constexpr std::string_view kPrefab4 = "Prefab4";                  // int: the potion offer of this cycle
inline constexpr std::string_view kWhatPromotion = "whatpromotion";      // string: the kind last chosen for a video
inline constexpr std::string_view kWhitchPromotion = "whitchpromotion";  // int: its item
inline constexpr std::string_view kCanEnablePromo = "CanEnablePromo";    // int: 1 runs the promotion countdown
inline constexpr std::string_view kClothPrefix = "5cloth";               // + item: int, 1 that outfit is owned
inline constexpr std::string_view kSpecialPrefix = "5special";           // + item: int, 1 that costume is owned

inline constexpr std::string_view kShopKeys[] = {kPrefab1,       kPrefab2,         kPrefab4What,   kPrefab4,
                                                 kWhatPromotion, kWhitchPromotion, kCanEnablePromo};

}  // namespace keys
