#include "fx/ImageEffectTemplate.h"
