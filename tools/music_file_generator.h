// Tiny valid audio files of every format the music import reads: a
// minimal header or frame written here, then tagged through TagLib. For
// the tests and the benchmark; nothing is copied from elsewhere.
#pragma once

#include <string>
#include <vector>

namespace melvo {

enum class MusicFormat { Mp3Id3v24, Mp3Id3v23, Mp3Id3v1, Flac, OggVorbis, Opus, Mp4, Wma, Ape, Wav, Aiff };

inline constexpr MusicFormat kMusicFormats[] = {
    MusicFormat::Mp3Id3v24, MusicFormat::Mp3Id3v23, MusicFormat::Mp3Id3v1, MusicFormat::Flac,
    MusicFormat::OggVorbis, MusicFormat::Opus,      MusicFormat::Mp4,      MusicFormat::Wma,
    MusicFormat::Ape,       MusicFormat::Wav,       MusicFormat::Aiff};

// The tags to write, in UTF-8; an empty list writes no such tag, several
// values are written as one tag with several values where the format can.
struct MusicTagValues {
  std::vector<std::string> title;
  std::vector<std::string> artist;
  std::vector<std::string> album;
  std::vector<std::string> albumArtist;
  bool compilation = false;
};

// "mp3", "flac", "ogg", "opus", "m4a", "wma", "ape", "wav", "aiff".
const char* musicFormatExtension(MusicFormat format);
// "Mp3Id3v24" and the like, for test names.
const char* musicFormatName(MusicFormat format);

// Writes the file (replacing one there) and tags it; false when either
// failed.
bool writeMusicFile(const std::string& path, MusicFormat format, const MusicTagValues& tags);

}  // namespace melvo
