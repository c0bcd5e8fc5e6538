// The framework's core knows nothing of its Qt binding.
#include "framework/qt/start/QtPlatform.h"
