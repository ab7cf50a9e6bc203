#pragma once

namespace kestrow {

class Scene;

inline constexpr char kUpgradeShopScene[] = "UpgradeShop";

void BuildUpgradeShop(Scene& scene);
/// Puts the shop in place of the home page, until it is closed.
void OpenUpgradeShop();

}  // namespace kestrow
