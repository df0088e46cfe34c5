// The seventeen colour slots of the settings by what they colour; every
// screen colour is one of them, in fixed pairs.
#pragma once

namespace melvo {

enum ColourSlot : int {
  kSlotHeaderText = 0,  // the frame's title, on kSlotBorderBack
  kSlotDesktop = 1,     // the desktop pattern and menu fillers, on black
  kSlotBorder = 2,
  kSlotBorderBack = 3,
  kSlotText = 4,
  kSlotTextBack = 5,
  kSlotShadow = 6,  // on black
  kSlotMenuText = 7,
  kSlotMenuBack = 8,
  kSlotKeyLabel = 9,
  kSlotKeyLabelBack = 10,
  kSlotKeySymbol = 11,
  kSlotKeySymbolBack = 12,
  kSlotHelpText = 13,
  kSlotHelpBack = 14,
  kSlotHighlight = 15,
  kSlotHighlightBack = 16,
};

}  // namespace melvo
