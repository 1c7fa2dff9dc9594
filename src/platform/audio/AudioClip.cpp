#include "platform/audio/AudioClip.h"

namespace eng {

AudioClip::~AudioClip() = default;
std::shared_ptr<AudioClip> AudioClip::load(const std::string&, const std::string&) { return nullptr; }

}  // namespace eng
