// The sample catalog in data/catalog: written exactly as the editor writes
// it, read by the scan, and holding the cases worth looking up.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>

#include "catalog/letter_reading.h"
#include "catalog/letter_formatting.h"
#include "platform/scripted_platform.h"
#include "support/test_drive.h"

namespace melvo::testing {
namespace {

// One artist of the sample with the name of the letter file it came from. The record is owned
// through a pointer, so a Block can be moved but not copied.
struct Block {
  std::string letter;
  std::unique_ptr<ArtistRecord> record;
};

// Gives the lines of DFE in file order, which is also the order in which allBlocks goes through
// the letter files.
std::vector<std::string> dfeNames() {
  std::vector<std::string> names;
  FieldReader reader(sourceFile("data/catalog/DFE"));
  while (std::optional<std::string> line = reader.readLine()) names.push_back(*line);
  return names;
}

// Every block of every letter file, in DFE and file order.
std::vector<Block> allBlocks() {
  // One reader serves both calls: readHeader takes the artist line and readBlockBody goes on from
  // there, leaving the reader at the next block. Swapping them, or leaving one out, would put
  // every later block out of step.
  std::vector<Block> blocks;
  for (const std::string& letter : dfeNames()) {
    FieldReader reader(sourceFile("data/catalog/" + letter));
    while (!reader.atEnd()) {
      std::optional<BlockHeader> header = readHeader(reader);
      if (!header) break;
      // A new record for each block, so no songs or albums of the artist before can remain in it.
      auto record = std::make_unique<ArtistRecord>();
      record->mainName = header->mainName;
      record->secondPart = header->secondPart;
      readBlockBody(reader, *record);
      blocks.push_back(Block{letter, std::move(record)});
    }
  }
  return blocks;
}

// Plain range checks take A to Z only, with no lower case and no dependence on the locale.
bool isLetter(unsigned char c) { return c >= 'A' && c <= 'Z'; }
bool isDigit(unsigned char c) { return c >= '0' && c <= '9'; }

// What the editor's entry fields let a user type: a letter first, then
// the characters each field takes.
bool typeable(const std::string& text, const std::string& others) {
  // An empty text is not typeable, so a caller must allow for an empty second part itself.
  if (text.empty() || !isLetter(static_cast<unsigned char>(text[0]))) return false;
  for (unsigned char c : text)
    if (!isLetter(c) && !isDigit(c) && c != ' ' && others.find(static_cast<char>(c)) == std::string::npos)
      return false;
  // Blanks may stand only singly between words: "RUN TO YOU" passes, "RUN  TO YOU" and "RUN " do
  // not.
  return text.back() != ' ' && text.find("  ") == std::string::npos;
}
// Neither set holds a comma, which would split the field when the line is read back.
const std::string kSongExtras = "/'+:;=";
const std::string kAlbumExtras = "!\"#$%&'()*+-./:;";

TEST(SampleCatalog, FilesAreDosText) {
  std::vector<std::string> files = dfeNames();
  files.push_back("DFE");
  for (const std::string& name : files) {
    std::string text = sourceFile("data/catalog/" + name);
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n") << name;
    for (size_t i = 0; i < text.size(); ++i) {
      unsigned char c = static_cast<unsigned char>(text[i]);
      // A CR counts only with an LF right after it, and an LF only with a CR right before it, so a
      // lone one of either fails. All other bytes must be printable ASCII, which rules out tabs as
      // well.
      bool lineEnd = (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ||
                     (c == '\n' && i > 0 && text[i - 1] == '\r');
      EXPECT_TRUE(lineEnd || (c >= 32 && c < 127)) << name << " byte " << i;
    }
  }
}

TEST(SampleCatalog, BlocksAreInTheEditorsForm) {
  std::map<std::string, std::string> rewritten;
  for (const Block& block : allBlocks()) {
    const ArtistRecord& r = *block.record;
    // Blocks are joined in the order they were read, so each text can be compared with its whole
    // letter file at the end.
    rewritten[block.letter] += formatBlock(r);
    EXPECT_EQ(r.mainName.substr(0, 1), block.letter);
    EXPECT_TRUE(typeable(r.mainName, "")) << r.mainName;
    EXPECT_TRUE(r.secondPart.empty() || typeable(r.secondPart, "")) << r.secondPart;
    EXPECT_GT(r.songCount, 0) << r.mainName;
    for (int i = 0; i < r.songCount; ++i) {
      EXPECT_TRUE(typeable(r.songs[i].title, kSongExtras)) << r.songs[i].title;
      EXPECT_GE(r.songs[i].album, 0);
      // Album numbers count from 0. Without albums lastAlbum is -1, and max turns the limit into
      // 0, the one number such an artist's songs may have.
      EXPECT_LE(r.songs[i].album, std::max(r.lastAlbum, 0)) << r.songs[i].title;
      // Strictly less, so that two equal titles fail as well as two in the wrong order.
      EXPECT_TRUE(i == 0 || r.songs[i - 1].title < r.songs[i].title)
          << r.mainName << ": songs sorted, no twins";
    }
    for (int j = 0; j <= r.lastAlbum; ++j) {
      EXPECT_TRUE(typeable(r.albums[j], kAlbumExtras)) << r.albums[j];
      EXPECT_TRUE(j == 0 || r.albums[j - 1] < r.albums[j]) << r.mainName << ": albums sorted, no twins";
      bool used = false;
      // Looks through the songs for one with this album's index; an album that no song points to
      // fails.
      for (int i = 0; i < r.songCount; ++i) used = used || r.songs[i].album == j;
      EXPECT_TRUE(used) << r.mainName << ": " << r.albums[j] << " has songs";
    }
  }
  // Writing every block back gives the files byte for byte.
  for (const auto& [letter, text] : rewritten) EXPECT_EQ(text, sourceFile("data/catalog/" + letter)) << letter;
}

TEST(SampleCatalog, ScanReadsEveryArtist) {
  TestDrive drive;
  drive.write("CATALOG/DFE", sourceFile("data/catalog/DFE"));
  // The letter files are copied by the names in DFE, so the scan on the drive and allBlocks work
  // from the same blocks.
  for (const std::string& letter : dfeNames())
    drive.write("CATALOG/" + letter, sourceFile("data/catalog/" + letter));
  ScriptedPlatform platform(drive.root());
  auto artists = std::make_unique<ArtistList>();
  LetterTable letters;
  ASSERT_EQ(scanCatalog(melvo::openCatalog(platform, "C:\\CATALOG"), *artists, letters), ScanResult::Done);

  // Lower bounds only, so artists and letters can be added to the sample without a change here.
  EXPECT_GE(artists->lastArtist + 1, 40);
  EXPECT_GE(letters.lastLetter + 1, 12);
  // The scan must list as many artists as a direct reading of the files finds blocks, so none is
  // dropped or listed twice unnoticed.
  EXPECT_EQ(static_cast<size_t>(artists->lastArtist + 1), allBlocks().size());
  for (int k = 0; k <= letters.lastLetter; ++k) {
    EXPECT_GT(letters.slots[k].count, 0) << letters.slots[k].name;
    EXPECT_TRUE(k == 0 || letters.slots[k - 1].name < letters.slots[k].name);
  }
  std::vector<std::string> sorted = dfeNames();
  std::sort(sorted.begin(), sorted.end());
  // If DFE were sorted already, the check on the order of the letter slots would pass even for a
  // scan that sorts nothing.
  EXPECT_NE(dfeNames(), sorted) << "DFE lists letters in the order they came, not sorted";
  for (int i = 0; i <= artists->lastArtist; ++i) {
    const ArtistEntry& entry = artists->entries[i];
    // Equal neighbours are allowed, as two artists may share a main name and differ in the second
    // part.
    EXPECT_TRUE(i == 0 || artists->entries[i - 1].mainName <= entry.mainName);
    // Each listed artist must be found again by both names in the file called after the first
    // character of the main name.
    auto record = std::make_unique<ArtistRecord>();
    EXPECT_EQ(loadArtist(melvo::openCatalog(platform, "C:\\CATALOG"), entry.mainName.substr(0, 1), entry.mainName, entry.secondPart,
                         *record),
              FindResult::Found)
        << entry.mainName;
  }
}

TEST(SampleCatalog, HoldsTheCasesWorthLookingUp) {
  std::vector<Block> blocks = allBlocks();
  int withSecondPart = 0, withoutSecondPart = 0, withoutAlbums = 0;
  // Sets of full list names count an artist once for a title, however often it turns up, while two
  // artists with the same main name and different second parts count as two.
  std::map<std::string, std::set<std::string>> artistsOfAlbum, artistsOfSong;
  std::map<std::string, int> mainNames;
  for (const Block& block : blocks) {
    const ArtistRecord& r = *block.record;
    std::string name = listName(r.mainName, r.secondPart);
    (r.secondPart.empty() ? withoutSecondPart : withSecondPart) += 1;
    // A lastAlbum of -1 means that the block has no album lines.
    if (r.lastAlbum < 0) ++withoutAlbums;
    ++mainNames[r.mainName];
    for (int j = 0; j <= r.lastAlbum; ++j) artistsOfAlbum[r.albums[j]].insert(name);
    for (int i = 0; i < r.songCount; ++i) artistsOfSong[r.songs[i].title].insert(name);
  }
  EXPECT_GE(withSecondPart, 10);
  EXPECT_GE(withoutSecondPart, 3);
  EXPECT_GE(withoutAlbums, 2);

  // Albums are matched by title alone, so one title under ten artists counts as one album with ten
  // names. A shared album needs two artists, a shared song three.
  size_t mostArtistsOnAnAlbum = 0, albumsShared = 0, songsShared = 0;
  for (const auto& [album, names] : artistsOfAlbum) {
    mostArtistsOnAnAlbum = std::max(mostArtistsOnAnAlbum, names.size());
    if (names.size() >= 2) ++albumsShared;
  }
  for (const auto& [song, names] : artistsOfSong)
    if (names.size() >= 3) ++songsShared;
  EXPECT_GE(mostArtistsOnAnAlbum, 10u) << "a collection with songs of many artists";
  EXPECT_GE(albumsShared, 3u);
  EXPECT_GE(songsShared, 3u);

  bool twinMainNames = false;
  // Counts blocks by main name only, so two blocks that differ in the second part make a pair.
  for (const auto& [mainName, count] : mainNames) twinMainNames = twinMainNames || count >= 2;
  EXPECT_TRUE(twinMainNames) << "two artists share a main name";
}

}  // namespace
}  // namespace melvo::testing
