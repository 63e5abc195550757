// A tune image handed to the sound service, as the program plays its tunes:
// parsed, started looping on the recording sink in place of the sound device,
// and pulled from in uneven slices past its end, so that the player's wrap
// over the image is exercised too.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/sound/play_sound.h"
#include "platform/sound/recording_sink.h"
#include "platform/sound/wave_image.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static vandrel::hooks::RecordingAudioSink sink;
    static const bool installed = [] {
        vandrel::hooks::UseAudioOutput(&sink);
        return true;
    }();
    (void)installed;
    // The service is handed a pointer, not a size: it trusts the twelve
    // bytes of the RIFF header and then the extent they claim, as every
    // caller's image holds. Inputs that break that contract are not images.
    if (size < 12) {
        return 0;
    }
    const auto claimed = vandrel::sound::ClaimedWaveImageSize(data);
    if (claimed && *claimed > size) {
        return 0;
    }
    // The image is copied to a block of exactly its header and its claimed
    // extent, so any read past either is caught.
    const std::size_t extent = claimed ? std::max<std::size_t>(*claimed, 12) : size;
    const std::vector<std::uint8_t> image(data, data + extent);
    if (sndPlaySoundA(reinterpret_cast<LPCSTR>(image.data()), SND_ASYNC | SND_MEMORY | SND_LOOP)) {
        // What plays is the image's samples over and over, nothing else.
        const auto wave = vandrel::sound::ParseWaveImage(image.data(), extent);
        std::size_t played = 0;
        for (const std::size_t slice : {1u, 7u, 1000u, 4095u}) {
            for (const std::uint8_t sample : sink.Pull(slice)) {
                if (!wave || sample != wave->samples[played++ % wave->bytes]) {
                    __builtin_trap();
                }
            }
        }
    }
    sndPlaySoundA(nullptr, 0);
    return 0;
}
