/*
 * Declares the call that builds on HomeSlots and returns an AvatarManager by reference.
 */
#pragma once

namespace kestrow {

class AvatarManager;
struct HomeSlots;

AvatarManager& BuildProfile(HomeSlots& home);

}  // namespace kestrow
