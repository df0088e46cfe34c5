// The tags of a music file, read through TagLib: the first value of each
// tag the import maps, in UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace melvo {

class ReadOnlyFile;

struct MusicTags {
  std::string title;
  std::string artist;       // the track's
  std::string albumArtist;
  std::string album;
  bool compilation = false;  // the compilation flag
};

// False in a build made without TagLib.
bool buildReadsMusicFiles();
inline constexpr const char* kTagLibPackage = "libtag1-dev";

// Whether the name ends in the extension of a format whose tags are read
// (case aside): MP3, FLAC, Ogg, Opus, MP4, WMA, APE, WAV, AIFF and the like.
bool isMusicFileName(std::string_view name);

// Reads the tags of `file` (named `name`); the reason it cannot be read,
// or "".
std::string readMusicTags(const ReadOnlyFile& file, const std::string& name, MusicTags& tags);

}  // namespace melvo
