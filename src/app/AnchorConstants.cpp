#include "app/AnchorConstants.h"

// Every value is a compile-time constant; this file only keeps the class a header/source
// pair.
