#pragma once

namespace zarn {

/// Makes the sound components known to content.
void registerAudioComponents();

}  // namespace zarn
