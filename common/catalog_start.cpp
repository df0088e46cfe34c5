#include "common/catalog_start.h"

namespace melvo {

CatalogFiles startCatalog(Kit& kit) {
  CatalogFiles catalog = openCatalog(kit.platform, kit.settings);
  if (catalog.changeUndone()) {
    // On the bottom row, where it covers least; the cursor goes back to
    // where the program's own output goes on.
    ScreenBuffer& screen = kit.platform.screen();
    int row = screen.cursorRow();
    int column = screen.cursorColumn();
    kit.colour(7, 0);
    kit.putChars(kRows, 1, ' ', kColumns);
    kit.putText(kRows, 1, kChangeUndoneMessage);
    kit.locate(row, column);
    kit.pauseFor(3);
  }
  return catalog;
}

}  // namespace melvo
