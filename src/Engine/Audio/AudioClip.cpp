#include "Engine/Audio/AudioClip.h"

#include "Engine/Content/Type.h"

#include <fstream>
#include <iterator>

namespace Engine
{

namespace
{

/// The little-endian number that stands `offset` bytes after a mark; 0 when the mark or the number is not there.
uint32_t NumberAfter(std::string_view bytes, size_t mark, size_t offset)
{
    if (mark == std::string_view::npos || mark + offset + sizeof(uint32_t) > bytes.size())
        return 0;
    uint32_t number = 0;
    for (size_t index = sizeof(uint32_t); index-- > 0;)
        number = number << 8 | static_cast<unsigned char>(bytes[mark + offset + index]);
    return number;
}

} // namespace

void AudioClip::Describe(Type<AudioClip>& type)
{
    type.Folder("sounds", ".ogg");
}

void AudioClip::OnLoaded()
{
    std::ifstream file(FilePath(), std::ios::binary);
    _bytes.assign(std::istreambuf_iterator<char>(file), {});

    // The mixer decodes nothing without a device, so the length comes from the headers: the first has the sample
    // rate, and that of the last page counts the samples.
    const uint32_t rate = NumberAfter(_bytes, _bytes.find("\x01vorbis"), 12);
    const uint32_t samples = NumberAfter(_bytes, _bytes.rfind("OggS"), 6);
    if (rate == 0 || samples == 0)
        throw std::runtime_error(fmt::format("'{}' is no Ogg Vorbis sound", FilePath()));
    _length = static_cast<float>(samples) / static_cast<float>(rate);
}

} // namespace Engine
