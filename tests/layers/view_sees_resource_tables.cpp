// The view names resource numbers, never the tables.
#include "res/ResourceData.h"
