#include "model/NpcTemplate.h"
