#include "common/catalog_start.h"

namespace melvo {

namespace {

// On the bottom row, where it covers least; the cursor goes back to where
// the program's own output goes on.
void sayOnBottomRow(Kit& kit, const std::string& text) {
  ScreenBuffer& screen = kit.platform.screen();
  int row = screen.cursorRow();
  int column = screen.cursorColumn();
  kit.colour(7, 0);
  kit.putChars(kRows, 1, ' ', kColumns);
  kit.putText(kRows, 1, text);
  kit.locate(row, column);
  kit.pauseFor(3);
}

}  // namespace

CatalogFiles startCatalog(Kit& kit) {
  CatalogFiles catalog = openCatalog(kit.platform, kit.settings);
  if (catalog.changeUndone()) sayOnBottomRow(kit, kChangeUndoneMessage);
  for (const std::string& name : catalog.restoredFiles()) sayOnBottomRow(kit, fileRestoredMessage(name));
  return catalog;
}

}  // namespace melvo
