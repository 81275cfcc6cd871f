#include "fx/DartTemplate.h"
