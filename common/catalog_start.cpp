#include "common/catalog_start.h"

namespace melvo {

CatalogFiles startCatalog(Kit& kit) {
  CatalogFiles catalog = openCatalog(kit.platform, kit.settings);
  if (catalog.changeUndone()) {
    kit.colour(7, 0);
    // A line of its own, wherever the cursor stood.
    if (kit.platform.screen().cursorColumn() != 1) kit.printLine();
    kit.printLine(kChangeUndoneMessage);
    kit.pauseFor(3);
  }
  return catalog;
}

}  // namespace melvo
