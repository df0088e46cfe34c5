// The catalog's text rules live with the rest of the catalog model, where
// the album editor takes its command line by them too.
#pragma once

#include "common/text_rules.h"
