/*
 * Mixes voices in fixed point: Start puts a voice into a free slot, and Mix adds each busy slot
 * into a 32-bit sum, chunk by chunk, before narrowing it to 16 bits. A slot is free exactly when
 * its id is kNoVoice, so ending a voice means clearing that id, whether by Stop or at the end of
 * the samples. Ids count upward and are not reused with the slot, so a stale id finds nothing.
 */
#include "platform/audio/VoiceMixer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace pf {
namespace {

// The sum is built on the stack in pieces of this many samples, so a device
// buffer of any size mixes without allocating.
constexpr std::size_t kChunkSamples = 1024;
// SDL's devices have at most 8 channels (7.1).
constexpr int kMaxChannels = 8;

std::int16_t Clamped(std::int32_t sum) {
    return std::int16_t(std::clamp<std::int32_t>(sum, std::numeric_limits<std::int16_t>::min(),
                                                 std::numeric_limits<std::int16_t>::max()));
}

}  // namespace

VoiceMixer::VoiceMixer(int channels, std::size_t initialVoices)
    : channels_(std::clamp(channels, 1, kMaxChannels)),
      voices_(std::max<std::size_t>(1, initialVoices)) {}

std::int32_t VoiceMixer::Gain(float volume) {
    // Volume 1 becomes 32768 and 0.5 becomes 16384. A 16-bit sample times the largest gain is at
    // most 2^30 in size, so the product in Accumulate fits 32 bits.
    return std::int32_t(std::lround(std::clamp(volume, 0.0f, 1.0f) * kUnity));
}

VoiceMixer::VoiceId VoiceMixer::Start(Samples samples, float volume, bool loop) {
    VoiceId id = nextId_++;
    // The id is used up but never stored, so it reads as ended. Empty samples must stay out of the
    // table: looping over zero frames, Accumulate would never advance.
    if (samples.data == nullptr || samples.frames == 0) return id;
    Voice& voice = FreeSlot();
    voice = Voice{id, samples, 0, Gain(volume), loop};
    return id;
}

VoiceMixer::Voice& VoiceMixer::FreeSlot() {
    auto free = std::find_if(voices_.begin(), voices_.end(),
                             [](const Voice& v) { return v.id == kNoVoice; });
    if (free != voices_.end()) return *free;
    // One-shots overlap without bound: double the table (the owner holds the
    // device's lock, so the callback never sees it move).
    std::size_t used = voices_.size();
    // Resizing may move the voices, so pointers and references from before are invalid. The old
    // size is the index of the first new slot: 16 grows to 32 and slot 16 is returned.
    voices_.resize(used * 2);
    return voices_[used];
}

VoiceMixer::Voice* VoiceMixer::Find(VoiceId voice) {
    // Free slots carry kNoVoice themselves, so searching for it would return one of them as if it
    // were a voice.
    if (voice == kNoVoice) return nullptr;
    auto it = std::find_if(voices_.begin(), voices_.end(),
                           [voice](const Voice& v) { return v.id == voice; });
    return it == voices_.end() ? nullptr : &*it;
}

const VoiceMixer::Voice* VoiceMixer::Find(VoiceId voice) const {
    return const_cast<VoiceMixer*>(this)->Find(voice);
}

void VoiceMixer::Stop(VoiceId voice) {
    if (Voice* v = Find(voice)) v->id = kNoVoice;
}

void VoiceMixer::SetVolume(VoiceId voice, float volume) {
    if (Voice* v = Find(voice)) v->gain = Gain(volume);
}

bool VoiceMixer::IsPlaying(VoiceId voice) const {
    return Find(voice) != nullptr;
}

void VoiceMixer::StopSamples(const std::int16_t* data) {
    for (Voice& v : voices_) {
        if (v.samples.data == data) v.id = kNoVoice;
    }
}

void VoiceMixer::StopAll() {
    for (Voice& v : voices_) v.id = kNoVoice;
}

void VoiceMixer::Accumulate(Voice& voice, std::int32_t* acc, std::size_t frames) const {
    std::size_t done = 0;
    while (done < frames && voice.id != kNoVoice) {
        // A run stops at the end of the request or of the samples, whichever is nearer. A looping
        // clip of 300 frames asked for 512 gives a run of 300, rewinds, then gives 212.
        std::size_t run = std::min(frames - done, voice.samples.frames - voice.position);
        const std::int16_t* in = voice.samples.data + voice.position * std::size_t(channels_);
        std::int32_t* sum = acc + done * std::size_t(channels_);
        for (std::size_t i = 0; i < run * std::size_t(channels_); ++i) {
            sum[i] += (std::int32_t(in[i]) * voice.gain) / kUnity;
        }
        done += run;
        voice.position += run;
        if (voice.position == voice.samples.frames) {
            voice.position = 0;
            if (!voice.loop) voice.id = kNoVoice;
        }
    }
}

void VoiceMixer::Mix(std::int16_t* out, std::size_t frames) {
    std::array<std::int32_t, kChunkSamples> acc;
    // Rounding down keeps frames whole: 6 channels give 170 frames, or 1020 of the 1024 samples.
    std::size_t chunkFrames = kChunkSamples / std::size_t(channels_);
    for (std::size_t start = 0; start < frames; start += chunkFrames) {
        std::size_t count = std::min(chunkFrames, frames - start);
        std::size_t samples = count * std::size_t(channels_);
        // The array starts uninitialised and is reused for each chunk; the zeros also become the
        // silence written when no voice plays.
        std::fill_n(acc.begin(), samples, 0);
        for (Voice& voice : voices_) {
            if (voice.id != kNoVoice) Accumulate(voice, acc.data(), count);
        }
        std::int16_t* dest = out + start * std::size_t(channels_);
        // Clamping waits for the full sum, so voices of opposite sign can cancel first; 30000 +
        // 10000 becomes 32767 instead of wrapping round.
        for (std::size_t i = 0; i < samples; ++i) dest[i] = Clamped(acc[i]);
    }
}

}  // namespace pf
