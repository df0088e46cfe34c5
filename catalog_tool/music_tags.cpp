/*
 * Tells music files by their extension and reads the tags the import maps through TagLib.
 * readMusicTags wraps an open ReadOnlyFile in a FileStream, lets TagLib parse through it and
 * copies the first value of each wanted property into MusicTags. Read errors go round TagLib,
 * which sees only a short block: the stream remembers the failure and readMusicTags asks it.
 * Without MELVO_HAVE_TAGLIB the same functions exist but refuse every file.
 */
#include "catalog_tool/music_tags.h"

#include <algorithm>

#include "platform/folder_walk.h"

#ifdef MELVO_HAVE_TAGLIB
#include <taglib/fileref.h>
#include <taglib/tdebuglistener.h>
#include <taglib/tiostream.h>
#include <taglib/tpropertymap.h>
#endif

namespace melvo {
namespace {

// The extensions TagLib reads artist, album and title from (its tracker
// module formats carry no artist and are left out).
constexpr std::string_view kExtensions[] = {"mp3", "mp2", "flac", "ogg",  "oga", "opus", "spx", "m4a",
                                            "m4b", "m4p", "mp4",  "3g2",  "wma", "asf",  "ape", "wv",
                                            "mpc", "tta", "wav",  "aif",  "aiff", "aifc"};

}  // namespace

bool isMusicFileName(std::string_view name) {
  size_t dot = name.rfind('.');
  // A name whose only dot is in front, such as ".mp3", has no extension.
  if (dot == std::string_view::npos || dot == 0) return false;
  std::string extension(name.substr(dot + 1));
  // Only A to Z are lowered, so the result does not depend on the locale.
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
  return std::find(std::begin(kExtensions), std::end(kExtensions), extension) != std::end(kExtensions);
}

#ifndef MELVO_HAVE_TAGLIB

bool buildReadsMusicFiles() { return false; }

std::string readMusicTags(const ReadOnlyFile&, const std::string&, MusicTags&) {
  return "this build reads no music files";
}

#else

bool buildReadsMusicFiles() { return true; }

namespace {

// TagLib's notes on damaged files would mix with the tool's own lines;
// what cannot be read is said once, by path.
class QuietDebugListener : public TagLib::DebugListener {
 public:
  void printMessage(const TagLib::String&) override {}
};

// A file read by TagLib through the drive, its start read at once:
// the tags of most formats are there, so a small file costs one read.
class FileStream : public TagLib::IOStream {
 public:
  static constexpr unsigned kStart = 64 * 1024;

  FileStream(const ReadOnlyFile& file, const std::string& name) : file_(file), name_(name) {
    // A 10 KB file gets a 10 KB buffer, a longer one 64 KB. After a short or failed read it
    // shrinks to what came, since readBlock goes by its size.
    start_.resize(static_cast<unsigned>(std::min<uint64_t>(file.size(), kStart)));
    long got = file.readAt(0, start_.data(), start_.size());
    failed_ = got < 0;
    start_.resize(got < 0 ? 0 : static_cast<unsigned>(got));
  }
  bool failed() const { return failed_; }

  TagLib::FileName name() const override { return name_.c_str(); }
  TagLib::ByteVector readBlock(unsigned long length) override {
    uint64_t size = file_.size();
    if (position_ >= size) return TagLib::ByteVector();
    length = static_cast<unsigned long>(std::min<uint64_t>(length, size - position_));
    TagLib::ByteVector block;
    // Only a block wholly inside the start comes from memory: with 65536 bytes held, 100 bytes at
    // 65500 end at 65600 and are read from the drive.
    if (position_ + length <= start_.size()) {
      block = start_.mid(static_cast<unsigned>(position_), static_cast<unsigned>(length));
    } else {
      block.resize(static_cast<unsigned>(length));
      long got = file_.readAt(position_, block.data(), length);
      if (got < 0) {
        failed_ = true;
        got = 0;
      }
      block.resize(static_cast<unsigned>(got));
    }
    position_ += block.size();
    return block;
  }
  void writeBlock(const TagLib::ByteVector&) override {}
  void insert(const TagLib::ByteVector&, unsigned long, unsigned long) override {}
  void removeBlock(unsigned long, unsigned long) override {}
  bool readOnly() const override { return true; }
  bool isOpen() const override { return true; }
  void seek(long offset, Position from) override {
    long base = from == Beginning ? 0
                : from == Current ? static_cast<long>(position_)
                                  : static_cast<long>(file_.size());
    // In a 1000-byte file, -128 from the end gives 872. A result before the start becomes 0; one
    // past the end is kept, and readBlock then gives an empty block.
    position_ = static_cast<uint64_t>(std::max(0L, base + offset));
  }
  long tell() const override { return static_cast<long>(position_); }
  long length() override { return static_cast<long>(file_.size()); }
  void truncate(long) override {}

 private:
  const ReadOnlyFile& file_;
  std::string name_;
  TagLib::ByteVector start_;
  uint64_t position_ = 0;
  bool failed_ = false;
};

std::string firstValue(const TagLib::PropertyMap& properties, const char* key) {
  auto found = properties.find(key);
  if (found == properties.end() || found->second.isEmpty()) return "";
  return found->second.front().to8Bit(true);
}

}  // namespace

std::string readMusicTags(const ReadOnlyFile& file, const std::string& name, MusicTags& tags) {
  // TagLib keeps the pointer, so the listener is static; the second static makes the call happen
  // once, at the first file read.
  static QuietDebugListener quiet;
  static bool silenced = (TagLib::setDebugListener(&quiet), true);
  (void)silenced;
  FileStream stream(file, name);
  if (stream.failed()) return "cannot be read (an input/output error)";
  // With false the audio properties (length, bit rate) are not read. ref is declared after stream,
  // so it is destroyed first.
  TagLib::FileRef ref(&stream, false);
  // Asked again before isNull(), as a read error during parsing would otherwise be reported as a
  // wrong format.
  if (stream.failed()) return "cannot be read (an input/output error)";
  if (ref.isNull()) return "not a music file TagLib can read";
  TagLib::PropertyMap properties = ref.file()->properties();
  tags.title = firstValue(properties, "TITLE");
  tags.artist = firstValue(properties, "ARTIST");
  tags.albumArtist = firstValue(properties, "ALBUMARTIST");
  tags.album = firstValue(properties, "ALBUM");
  std::string flag = firstValue(properties, "COMPILATION");
  // "1" sets the flag; "0", an empty value or no tag leaves it false.
  tags.compilation = !flag.empty() && flag != "0";
  return "";
}

#endif

}  // namespace melvo
