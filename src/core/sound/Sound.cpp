/*
 * Turns a bank entry's clip text into a BankClip, checking that the asset exists, and names the
 * entry's fields for content.
 */
#include "core/sound/Sound.h"

#include <fmt/format.h>

#include "platform/content/Assets.h"

namespace zarn {

bool Codec<BankClip>::parse(std::string_view text, BankClip& out, LoadContext& ctx) {
    out.path = std::string(text);
    if (text.empty() || !Audio::exists()) return true;  // content checked without a sound service
    // A clip found in neither format is reported through ctx, yet parse still returns true with
    // the path kept.
    if (!ctx.assets().locate(text, ".ogg") && !ctx.assets().locate(text, ".wav"))
        ctx.error(fmt::format("no sound \"{}\"", text));
    return true;
}

void Sound::describe(Schema<Sound>& s) {
    s.field("SoundType", &Sound::SoundType).field("Name", &Sound::Name).field("AudioClip", &Sound::AudioClip);
}

}  // namespace zarn
