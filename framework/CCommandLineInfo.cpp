#include "framework/CCommandLineInfo.h"

// Every argument is taken without effect: the program starts with a new game.
void CCommandLineInfo::ParseParam(LPCTSTR, BOOL, BOOL) {}
