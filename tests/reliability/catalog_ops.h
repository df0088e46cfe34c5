// Changes of the catalog the way the two editors make them, each planned
// from a view of the catalog, performed with the suite's writes, and
// applied to the view by a model of its own, so that a test can say what
// the files must hold before and after every change.
#pragma once

#include <random>
#include <string>

#include "reliability/catalog_view.h"

namespace melvo {
class Platform;
}

namespace melvo::testing {

struct CatalogOp {
  enum class Kind {
    Save,         // an artist's block replaced (the editor's save)
    Delete,       // an artist's block removed
    AddArtist,    // a new block at the end of an existing letter file
    StartLetter,  // a new letter file and its DFE line
    Move,         // renamed into another letter: appended there, removed here
    TwoArtists,   // a song moved from one artist to another (the album editor)
    AlbumRename,  // an album title changed in every letter file
  };
  Kind kind = Kind::Save;
  std::string letter, mainName, secondPart, block;
  std::string otherLetter, otherMain, otherSecond, otherBlock;
  std::string from, to;  // album titles
};

const char* kindName(CatalogOp::Kind kind);

// A change that fits the view; `serial` makes its new names unique.
CatalogOp planOp(const CatalogView& view, std::mt19937& rng, int serial);
// The same with the kind given (another when the view has no room for it).
CatalogOp planOp(const CatalogView& view, std::mt19937& rng, int serial, CatalogOp::Kind kind);
inline constexpr CatalogOp::Kind kAllKinds[] = {
    CatalogOp::Kind::Save,        CatalogOp::Kind::Delete, CatalogOp::Kind::AddArtist,
    CatalogOp::Kind::StartLetter, CatalogOp::Kind::Move,   CatalogOp::Kind::TwoArtists,
    CatalogOp::Kind::AlbumRename};
// What the files must hold after the change.
void applyOp(CatalogView& view, const CatalogOp& op);
// Makes the change with the suite's writes; false when one reported failure.
bool performOp(Platform& platform, const std::string& filesPath, const CatalogOp& op);

// A block of the suite's form with a few songs and two albums.
std::string freshBlock(const std::string& mainName, const std::string& secondPart, int serial);

}  // namespace melvo::testing
