#pragma once

#include <optional>
#include <string_view>

// Records name cues in this spelling and they are numbered in this order, so add only at the end.
// docs/sound.md says what the Turkish ones are.
// clang-format off
#define KESTROW_SOUND_CUES(X) \
  X(Button) X(CollectMal) X(Kanirtma) X(Grinder) X(Ufo) X(Success) X(Leaderboard) X(AlkolMetreSonucs) \
  X(BarFill) X(Blow) X(JopAttack) X(Kelepce) X(MaleBicak) X(Pos) X(PullOver) X(Swipe) X(Taser) X(Telsiz) \
  X(Siren) X(CarCrash) X(Helicopter) X(Rocket) X(Tekme) X(Explosion) X(FindItem) X(Cut) X(Xray) X(Attack1) \
  X(Attack2) X(Attack3) X(Chase1) X(Chase2) X(Chase3) X(Camera) X(Brush) X(CarCrash2) X(Chalk) X(Gas) \
  X(Woosh) X(Talk) X(BadLaugh) X(Attack) X(BodySearch) X(CarStop) X(MaleNo) X(Spray) X(Ugh) \
  X(IslandComplete) X(IslandGiveDia) X(CaptainPop) X(Arrest1) X(Arrest2) X(Punches) X(Beep) X(Explode) \
  X(FemaleScreamR) X(MaleScreamR) X(AK) X(MP) X(Pistol) X(Shotgun) X(PainR) X(FemaleHit) X(MaleHit) \
  X(FemaleWoho) X(MaleWoho) X(Success2) X(Success3) X(BombButton) X(ShooterSuccess) X(ShooterBackground) \
  X(ShooterBot_Pistol) X(ShooterBot_Rifle) X(Shooter_Player_GetHit) X(RutbeAtlama) X(CarExplosion) \
  X(ImmAlert) X(ImmBgCricket) X(Fence) X(FencePhew) X(FencePush) X(StadiumBackground) X(BusEscapePop) \
  X(BusEscapeCrash) X(StadiumFootStep) X(StadiumCorrect) X(StadiumSelect) X(FlightSound) X(DogBarking) \
  X(DogSniffing) X(EmergencyAlarma) X(FlighLanding) X(SegvayBip)
// clang-format on

namespace kestrow {

/// Every sound that the game can ask for.
enum class WhichSound {
#define KESTROW_ENUMERATOR(name) name,
  KESTROW_SOUND_CUES(KESTROW_ENUMERATOR)
#undef KESTROW_ENUMERATOR
};

std::string_view NameOf(WhichSound cue);
/// By its exact name.
std::optional<WhichSound> SoundNamed(std::string_view name);

/// Whether the cue stands for a group of variants, which only the random operations play.
bool IsRandomCue(WhichSound cue);

}  // namespace kestrow
