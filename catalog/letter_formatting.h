// The lines the programs write into a letter file: header lines, whole
// blocks, and text added after a file's end.
#pragma once

#include <string>

#include "catalog/catalog.h"
#include "catalog/letter_reading.h"

namespace melvo {

std::string headerLine(const std::string& mainName, const std::string& secondPart);
// A header line as every rewrite writes it, line end included: the normal
// form where it reads back as the same name, the line as it stood otherwise.
std::string rewrittenHeader(const BlockHeader& header);
// A formatted block (or "") that replaces a stored one: a stored header
// line the normal form would not read back the same keeps its own line
// while the name stays.
std::string withStoredHeader(const BlockHeader& stored, const std::string& block);

// Makes every album number name an existing album (the last one when too
// high; 0 when there are no albums).
void clampAlbumNumbers(ArtistRecord& record);
// The block's lines as the editor writes them, end line included.
std::string formatBlock(const ArtistRecord& record);
std::string songLine(const Song& song);
// The block as the album editor writes it: song lines "TITLE,  N ".
std::string formatAlbumBlock(const ArtistRecord& record);
// The block of an artist new to its letter file, holding one song.
std::string newArtistBlock(const std::string& mainName, const std::string& secondPart,
                           const std::string& title, const std::string& album);

// A file's text with blocks (or lines) added after it: a last line, and
// for blocks a last block, without its end is closed first.
std::string withBlocksAppended(std::string old, const std::string& blocks);
std::string withLinesAppended(std::string old, const std::string& lines);

}  // namespace melvo
