/*
 * Sorts the open artist's record and passes its two default album numbers through the renumbering
 * that sort returns.
 */
#include "editor/sort_lists.h"

#include "catalog/record_sort.h"

namespace melvo {

void sortLists(OpenArtist& open) {
  AlbumOrder order = sortRecordLists(open.record);
  open.defaultAlbum = order.renumbered(open.defaultAlbum);
  open.rememberedDefault = order.renumbered(open.rememberedDefault);
}

}  // namespace melvo
