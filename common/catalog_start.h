// The catalog step of every program's start: openCatalog, and the one line
// that tells the user when a change cut short had to be undone.
#pragma once

#include "catalog/open_catalog.h"
#include "kit/screen_kit.h"

namespace melvo {

// Opens the catalog of kit.settings; when a change was undone, says so in
// one line at the bottom of the screen and leaves it standing a moment.
CatalogFiles startCatalog(Kit& kit);

}  // namespace melvo
