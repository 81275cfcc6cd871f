#include "model/DartTrailPoint.h"
