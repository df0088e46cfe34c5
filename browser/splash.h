// The splash animation from DATA.MLV: the logo slides in, the picture
// rises, a tune, the curtain and "Loading . . .".
#pragma once

#include <string>

#include "browser/browser_state.h"

namespace melvo::browser {

enum class SplashEnd {
  NotShown,    // the file does not hold the fields the splash needs
  Played,      // the tune played: nobody pressed a key
  KeyPressed,  // a key cut the tune (and cuts the loading wait)
};

SplashEnd playSplash(BrowserState& state, const std::string& splashFile);

}  // namespace melvo::browser
