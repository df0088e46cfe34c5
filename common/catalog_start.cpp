#include "common/catalog_start.h"

namespace melvo {

CatalogFiles startCatalog(Kit& kit) {
  CatalogFiles catalog = openCatalog(kit.platform, kit.settings);
  if (catalog.changeUndone()) {
    kit.colour(7, 0);
    kit.printLine(kChangeUndoneMessage);
    kit.pauseFor(3);
  }
  return catalog;
}

}  // namespace melvo
