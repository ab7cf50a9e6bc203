/*
 * Merges the recorder's outgoing calls and the sounds played into one list, which Take hands over
 * and empties.
 */
#include "playtest/event_tape.h"

#include "engine/audio/audio.h"
#include "platform/local/local_services.h"
#include "platform/platform.h"

namespace kestrow::playtest {

EventTape::EventTape() : recorder_(Platform::Current().local->calls) {
  Audio::Current().played.Add(*this, [this](const AudioClip& clip, float volume) {
    // Fetches the calls made so far before adding the sound, or they would end up behind it.
    CatchUp();
    events_.push_back({"sound", "play", clip.Name(), {{"volume", volume}}});
  });
}

std::vector<OutgoingCall> EventTape::Take() {
  CatchUp();
  return std::exchange(events_, {});
}

void EventTape::CatchUp() { std::ranges::move(recorder_.Take(), std::back_inserter(events_)); }

}  // namespace kestrow::playtest
