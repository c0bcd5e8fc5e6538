// The application runs on the framework, not on its Qt binding.
#include "framework/qt/windows/ViewWidget.h"
