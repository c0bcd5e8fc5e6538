#include "app/CBloqApp.h"

// The one application object, constructed before the program starts.
CBloqApp theApp;
