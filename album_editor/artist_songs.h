// The changes the album editor makes to one artist's block in memory.
#pragma once

#include <string>

#include "catalog/catalog.h"
#include "catalog/letter_reading.h"

namespace melvo {

// Index of the first album of that title, -1 when the artist has none.
int albumPosition(const ArtistRecord& record, const std::string& album);

// Takes every song of this title out, whatever its album. The album then
// goes from the list when none of the artist's songs is left in it, and
// the later albums' songs are numbered one lower. Returns how many songs
// were taken out.
int removeSong(ArtistRecord& record, const std::string& title, const std::string& album);

// The title of an album other than `album` that holds a song of this
// title; empty when none does.
std::string otherAlbumOf(const ArtistRecord& record, const std::string& title, const std::string& album);

// Whether the song can join the album: a free song slot, and a free album
// slot when the album is new to the artist.
bool hasRoomFor(const ArtistRecord& record, const std::string& album);

// Adds the song to the album (the album joins the list in title order
// when new), then puts the songs in title order.
void addSong(ArtistRecord& record, const std::string& title, const std::string& album);

}  // namespace melvo
