/*
 * Builds small music files in eleven kinds: a skeleton with just the headers of its container,
 * into which TagLib then saves the tags. writeMusicFile first writes and closes the skeleton, then
 * tagFile opens it again by its path, since TagLib edits a file that is already there. The stream
 * builders return plain byte strings put together with the byte and chunk helpers. Lengths inside
 * the headers are partly written as constants, so a changed field can call for a changed length
 * elsewhere.
 */
#include "tools/music_file_generator.h"

#include <taglib/aifffile.h>
#include <taglib/apefile.h>
#include <taglib/asffile.h>
#include <taglib/flacfile.h>
#include <taglib/id3v2framefactory.h>
#include <taglib/mp4file.h>
#include <taglib/mpegfile.h>
#include <taglib/oggpage.h>
#include <taglib/opusfile.h>
#include <taglib/tpropertymap.h>
#include <taglib/vorbisfile.h>
#include <taglib/wavfile.h>

#include <cstdint>
#include <fstream>

namespace melvo {
namespace {

using TagLib::ByteVector;

void put32be(std::string& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((v >> shift) & 0xFF);
}
// Lowest byte first: 44100 is 0xAC44, so four bytes of it are 44 AC 00 00.
void putLe(std::string& out, uint64_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}
std::string hexBytes(const char* hex) {
  std::string out;
  // Two digits make a byte, and an odd last digit is dropped. Hex text can hold zero bytes, at
  // which a plain C string would end.
  for (const char* p = hex; p[0] && p[1]; p += 2) out += static_cast<char>(std::stoi(std::string(p, 2), nullptr, 16));
  return out;
}

// Two silent MPEG-1 layer III frames (128 kbit/s, 44.1 kHz).
std::string mpegFrames() {
  // The 4 header bytes and 413 zeros make 417, the frame length at this rate: 144 * 128000 / 44100
  // = 417.9, rounded down as there is no padding. The second frame has to start exactly there for
  // a reader to find it.
  std::string frame = hexBytes("FFFB9064") + std::string(413, '\0');
  return frame + frame;
}

// fLaC, a STREAMINFO block (44.1 kHz, stereo, 16 bits) and a frame's start.
std::string flacStream() {
  std::string out = "fLaC";
  out += static_cast<char>(0x80);  // the last metadata block, STREAMINFO
  // The block's length, 0x22 = 34: the 10 bytes below, 8 packed ones and 16 of MD5.
  out += hexBytes("000022");
  out += hexBytes("10001000000000000000");  // block sizes 4096, frame sizes unknown
  // From the top: 20 bits of sample rate, 3 of channels less one, 5 of bits per sample less one,
  // and 36 of sample count, left at 0 for unknown. So stereo is stored as 1 and 16 bits as 15.
  uint64_t packed = (uint64_t{44100} << 44) | (uint64_t{1} << 41) | (uint64_t{15} << 36);
  for (int shift = 56; shift >= 0; shift -= 8) out += static_cast<char>((packed >> shift) & 0xFF);
  out += std::string(16, '\0');  // MD5 unknown
  return out + hexBytes("FFF8C90800");
}

// Each inner list starts on a new page, which lets a caller keep the first header packet alone on
// the first page, as Vorbis and Opus in Ogg demand. Page numbers run on over the lists, since one
// list may fill several pages. The pages belong to the caller of paginate, so they are deleted
// here.
std::string oggPages(const std::vector<std::vector<std::string>>& pagePackets) {
  std::string out;
  int pageNumber = 0;
  for (const auto& packets : pagePackets) {
    TagLib::ByteVectorList list;
    for (const std::string& packet : packets)
      list.append(ByteVector(packet.data(), static_cast<unsigned>(packet.size())));
    auto pages = TagLib::Ogg::Page::paginate(list, TagLib::Ogg::Page::SinglePagePerGroup, 0x4D454C56, pageNumber);
    for (TagLib::Ogg::Page* page : pages) {
      ByteVector bytes = page->render();
      out.append(bytes.data(), bytes.size());
      delete page;
      ++pageNumber;
    }
  }
  return out;
}

std::string vorbisStream() {
  std::string ident = "\x01vorbis";
  putLe(ident, 0, 4);         // version
  ident += '\x02';            // channels
  putLe(ident, 44100, 4);     // sample rate
  putLe(ident, 0, 4);         // bitrate maximum
  putLe(ident, 128000, 4);    // nominal
  putLe(ident, 0, 4);         // minimum
  // The first byte holds two powers of two: 8 for short blocks of 256 samples and 11 (B) for long
  // ones of 2048.
  ident += "\xB8\x01";        // block sizes, framing
  std::string comment = "\x03vorbis";
  // The comment packet: the vendor's length and name, a count of no comments, and the framing bit.
  putLe(comment, 5, 4);
  comment += "melvo";
  putLe(comment, 0, 4);
  comment += '\x01';
  std::string setup = "\x05vorbis";
  // The setup packet has only zeros after its name, so the stream can carry tags but not be
  // decoded.
  setup += std::string(8, '\0');
  return oggPages({{ident}, {comment, setup}});
}

// The head comes to 8 + 1 + 1 + 2 + 4 + 2 + 1 = 19 bytes, complete without a channel table because
// the mapping is 0.
std::string opusStream() {
  std::string head = "OpusHead";
  head += '\x01';            // version
  head += '\x02';            // channels
  putLe(head, 312, 2);       // pre-skip
  putLe(head, 48000, 4);     // input sample rate
  putLe(head, 0, 2);         // gain
  head += '\0';              // channel mapping
  std::string tags = "OpusTags";
  putLe(tags, 5, 4);
  tags += "melvo";
  putLe(tags, 0, 4);
  return oggPages({{head}, {tags}});
}

std::string atom(const char* type, const std::string& body) {
  std::string out;
  // The size counts its own 4 bytes and the 4 of the type, so an mdat with 4 bytes of body says
  // 12.
  put32be(out, static_cast<uint32_t>(8 + body.size()));
  return out + type + body;
}

std::string mp4Stream() {
  std::string mvhd(100, '\0');  // version 0: times, timescale, duration, rate, volume, matrix
  auto set32 = [&](size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) mvhd[at + i] = static_cast<char>((v >> (24 - 8 * i)) & 0xFF);
  };
  set32(12, 1000);         // timescale
  set32(20, 0x00010000);   // rate 1.0
  mvhd[24] = '\x01';       // volume 1.0
  // The matrix is nine 32-bit numbers from offset 36, and 36, 52 and 68 are its diagonal. For an
  // identity the first two are 1.0 with 16 fraction bits and the last is 1.0 with 30.
  set32(36, 0x00010000);
  set32(52, 0x00010000);
  set32(68, 0x40000000);
  set32(96, 2);            // next track
  return atom("ftyp", "M4A " + hexBytes("00000200") + "M4A isom") + atom("moov", atom("mvhd", mvhd)) +
         atom("mdat", std::string(4, '\0'));
}

// An ASF header with the two objects every file must have, and an empty
// data object.
std::string asfStream() {
  std::string fileProperties = hexBytes("A1DCAB8C47A9CF118EE400C00C205365");
  // An object's size includes its 16-byte GUID and the 8 bytes of the size itself: 24 + 80 = 104.
  putLe(fileProperties, 104, 8);
  fileProperties += std::string(80, '\0');
  std::string streamProperties = hexBytes("9107DCB7B7A9CF118EE600C00C205365");
  // 24 bytes of GUID and size and 72 of body: 54 up to the reserved field and 18 of WAVEFORMATEX.
  // A field added to the body changes this number.
  putLe(streamProperties, 96, 8);
  std::string body = hexBytes("409E69F84D5BCF11A8FD00805F5C442B");  // audio stream
  body += std::string(16, '\0');  // no error correction
  putLe(body, 0, 8);              // time offset
  putLe(body, 18, 4);             // type-specific data length
  putLe(body, 0, 4);              // error correction data length
  putLe(body, 1, 2);              // flags: stream 1
  putLe(body, 0, 4);              // reserved
  putLe(body, 0x0161, 2);         // WAVEFORMATEX: WMA 2
  putLe(body, 2, 2);
  putLe(body, 44100, 4);
  putLe(body, 16000, 4);
  putLe(body, 4096, 2);
  putLe(body, 16, 2);
  putLe(body, 0, 2);
  streamProperties += body;
  std::string header = hexBytes("3026B2758E66CF11A6D900AA0062CE6C");
  // The 30 are GUID 16, size 8, object count 4 and two reserved bytes. With objects of 104 and 96
  // the header says 230.
  putLe(header, 30 + fileProperties.size() + streamProperties.size(), 8);
  putLe(header, 2, 4);
  header += "\x01\x02";
  std::string data = hexBytes("3626B2758E66CF11A6D900AA0062CE6C");
  // 50 is the data object without packets: GUID 16, size 8, file id 16, packet count 8 and two
  // reserved bytes.
  putLe(data, 50, 8);
  data += std::string(16, '\0');
  putLe(data, 0, 8);
  data += "\x01\x01";
  return header + fileProperties + streamProperties + data;
}

// A Monkey's Audio descriptor and a little silence.
std::string apeStream() {
  std::string out = "MAC ";
  putLe(out, 3990, 2);
  // 76 bytes in all, the length of the 52-byte descriptor and the 24-byte header that files of
  // this version begin with.
  return out + std::string(70, '\0');
}

// RIFF sizes are little-endian and FORM sizes big-endian. An odd body gets a padding byte that the
// size leaves out: 5 bytes of body say 5 but take 8 + 5 + 1 = 14.
std::string riffChunk(const char* id, const std::string& body, bool bigEndian) {
  std::string out = id;
  if (bigEndian)
    put32be(out, static_cast<uint32_t>(body.size()));
  else
    putLe(out, body.size(), 4);
  out += body;
  if (body.size() % 2) out += '\0';
  return out;
}

std::string wavStream() {
  std::string format;
  putLe(format, 1, 2);      // PCM
  putLe(format, 1, 2);      // mono
  putLe(format, 8000, 4);
  // Bytes per second: 8000 samples of 2 bytes. The next field is the 2 bytes of one frame.
  putLe(format, 16000, 4);
  putLe(format, 2, 2);
  putLe(format, 16, 2);
  return riffChunk("RIFF", "WAVE" + riffChunk("fmt ", format, false) + riffChunk("data", std::string(4, '\0'), false),
                   false);
}

std::string aiffStream() {
  std::string common = hexBytes("0001000000020010");  // mono, 2 frames, 16 bits
  // The exponent is 0x400B - 0x3FFF = 12 and the mantissa 0xFA / 0x80 = 1.953125, which times 4096
  // is 8000.
  common += hexBytes("400BFA00000000000000");          // 8000 Hz, 80-bit extended
  // The 12 bytes of SSND are 8 of offset and block size and 4 of sound, the 2 frames of 16 bits
  // promised in COMM.
  return riffChunk("FORM", "AIFF" + riffChunk("COMM", common, true) + riffChunk("SSND", std::string(12, '\0'), true),
                   true);
}

std::string skeleton(MusicFormat format) {
  switch (format) {
    case MusicFormat::Mp3Id3v24:
    case MusicFormat::Mp3Id3v23:
    // The three MP3 kinds share one skeleton and come to differ only in tagFile.
    case MusicFormat::Mp3Id3v1: return mpegFrames();
    case MusicFormat::Flac: return flacStream();
    case MusicFormat::OggVorbis: return vorbisStream();
    case MusicFormat::Opus: return opusStream();
    case MusicFormat::Mp4: return mp4Stream();
    case MusicFormat::Wma: return asfStream();
    case MusicFormat::Ape: return apeStream();
    case MusicFormat::Wav: return wavStream();
    case MusicFormat::Aiff: return aiffStream();
  }
  return "";
}

TagLib::StringList utf8List(const std::vector<std::string>& values) {
  TagLib::StringList list;
  // Without the encoding TagLib would take the bytes for Latin-1 and garble accented letters.
  for (const std::string& value : values) list.append(TagLib::String(value, TagLib::String::UTF8));
  return list;
}

TagLib::PropertyMap propertyMap(const MusicTagValues& tags) {
  TagLib::PropertyMap map;
  // An empty list sets no key, so a test can leave a field out of the file altogether; several
  // values stay separate entries.
  if (!tags.title.empty()) map["TITLE"] = utf8List(tags.title);
  if (!tags.artist.empty()) map["ARTIST"] = utf8List(tags.artist);
  if (!tags.album.empty()) map["ALBUM"] = utf8List(tags.album);
  if (!tags.albumArtist.empty()) map["ALBUMARTIST"] = utf8List(tags.albumArtist);
  if (tags.compilation) map["COMPILATION"] = TagLib::StringList("1");
  return map;
}

// Opens the file as that format's TagLib file and saves the tags.
template <typename FileType>
bool tagged(const char* name, const TagLib::PropertyMap& map) {
  // The false skips reading the audio properties, which the tags do not need.
  FileType file(name, false);
  if (!file.isValid()) return false;
  file.setProperties(map);
  return file.save();
}

bool tagFile(const std::string& path, MusicFormat format, const MusicTagValues& tags) {
  TagLib::PropertyMap map = propertyMap(tags);
  // Nothing to tag counts as success and leaves the bare skeleton.
  if (map.isEmpty()) return true;
  const char* name = path.c_str();
  switch (format) {
    case MusicFormat::Mp3Id3v24:
    case MusicFormat::Mp3Id3v23:
    case MusicFormat::Mp3Id3v1: {
      TagLib::MPEG::File file(name, false);
      if (!file.isValid()) return false;
      file.setProperties(map);
      // StripOthers leaves only the kind of tag named, so this file has no ID3v2 tag beside the
      // old one. ID3v1 cuts texts at 30 bytes and has no place for an album artist or a
      // compilation mark.
      if (format == MusicFormat::Mp3Id3v1) return file.save(TagLib::MPEG::File::ID3v1, TagLib::File::StripOthers);
      return file.save(TagLib::MPEG::File::ID3v2, TagLib::File::StripOthers,
                       format == MusicFormat::Mp3Id3v23 ? TagLib::ID3v2::v3 : TagLib::ID3v2::v4);
    }
    case MusicFormat::Flac: return tagged<TagLib::FLAC::File>(name, map);
    case MusicFormat::OggVorbis: return tagged<TagLib::Ogg::Vorbis::File>(name, map);
    case MusicFormat::Opus: return tagged<TagLib::Ogg::Opus::File>(name, map);
    case MusicFormat::Mp4: return tagged<TagLib::MP4::File>(name, map);
    case MusicFormat::Wma: return tagged<TagLib::ASF::File>(name, map);
    case MusicFormat::Ape: return tagged<TagLib::APE::File>(name, map);
    case MusicFormat::Wav: return tagged<TagLib::RIFF::WAV::File>(name, map);
    case MusicFormat::Aiff: return tagged<TagLib::RIFF::AIFF::File>(name, map);
  }
  return false;
}

}  // namespace

// In the order of MusicFormat.
constexpr struct {
  const char* extension;
  const char* name;
} kFormatNames[] = {{"mp3", "Mp3Id3v24"}, {"mp3", "Mp3Id3v23"}, {"mp3", "Mp3Id3v1"}, {"flac", "Flac"},
                    {"ogg", "OggVorbis"}, {"opus", "Opus"},     {"m4a", "Mp4"},      {"wma", "Wma"},
                    {"ape", "Ape"},       {"wav", "Wav"},       {"aiff", "Aiff"}};

// The enum value is the index, so a new MusicFormat needs its row at the same place in the table,
// besides its cases in skeleton and tagFile.
const char* musicFormatExtension(MusicFormat format) { return kFormatNames[static_cast<int>(format)].extension; }

const char* musicFormatName(MusicFormat format) { return kFormatNames[static_cast<int>(format)].name; }

bool writeMusicFile(const std::string& path, MusicFormat format, const MusicTagValues& tags) {
  {
    // The stream lives in a block of its own, so it is flushed and closed before TagLib opens the
    // same path.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << skeleton(format);
    if (!out) return false;
  }
  return tagFile(path, format, tags);
}

}  // namespace melvo
